// Drawing on items: the target canvas, item-relative coordinates, pens, fills and strings.
#include "toolbox/drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <unordered_map>

#include "classlib/application.h"
#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/graphic_controls.h"
#include "toolbox/offscreen.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

// Draws shapes, lines and text on whichever image is the present target, then has its owner show
// the change. A drawing routine asks TargetCanvas for the image and its CanvasState, chosen from
// DrawToWindow, DrawToSprite and CurrentItem, paints with a short-lived QPainter and calls Finish.
// Shapes first pass through PrepareDrawRect, which makes the rectangle item-relative and sets
// colours and fill. Pen width, pen position and font name belong to one canvas, while drawing
// colour, text size and style are shared. CurrentItem and ItemRect must be set before drawing on
// an item, and MoveTo comes before LineTo or DrawString.
std::uint32_t TheForeColor = 0;
std::int32_t CurrentTextSize = 0;
TextStyle CurrentTextStyle = TextStyle::Plain;
byte DrawToSprite = 0;
byte DrawToWindow = 0;
Array1<std::int32_t, 3> PatternCodes;

namespace {

enum class FillStyle { Hollow, Solid, CrossHatch, VerticalHatch, DiagonalCross };

// Pen, fill and font of one canvas; each canvas keeps its own for as long as it lives.
struct CanvasState {
    // May be 0 or less after PenSize; Outline and LineTo then draw with 1, while the half-pen
    // shifts use the stored value.
    std::int32_t penWidth = 1;
    // Relative to the canvas and already shifted right by half the pen.
    QPoint penPosition;
    std::string fontName = "MS Sans Serif";
    QColor penColour = Qt::black;
    QColor fillColour = Qt::white;
    FillStyle fill = FillStyle::Solid;
};

// Keyed by the item's address. References into an unordered_map survive later insertions, so the
// state pointer in a Canvas stays valid while other items gain entries.
std::unordered_map<const QObject*, CanvasState> itemCanvases;
CanvasState spriteCanvas;
CanvasState windowCanvas;

TForm* MainWindowForm() {
    TApplication& app = TApplication::instance();
    if (TForm* main = app.findForm(ToolboxProgram.MainWindowId)) return main;
    return app.mainForm();
}

// The canvas a routine draws on: the drag sprite, an image's picture or a paint box's
// backing image.
struct Canvas {
    QImage* image = nullptr;
    CanvasState* state = nullptr;
    TControl* item = nullptr;
    TForm* window = nullptr;  // set when the canvas is the window's layer
    explicit operator bool() const { return image != nullptr; }
};

CanvasState& StateOf(TControl& item) {
    auto found = itemCanvases.find(&item);
    if (found != itemCanvases.end()) return found->second;
    CanvasState state;
    if (auto* box = qobject_cast<TPaintBox*>(&item)) state.penWidth = box->pen().width();
    // The entry must go with the item, or a new item at the same address would inherit its pen and
    // font. The key is taken as a plain QObject pointer because the derived parts are already
    // destroyed when the signal comes.
    QObject::connect(&item, &QObject::destroyed,
                     [key = static_cast<const QObject*>(&item)] { itemCanvases.erase(key); });
    return itemCanvases.emplace(&item, state).first->second;
}

enum class Sprite { Allowed, NotAllowed };
enum class HiddenBox { Skip, Draw };

// Sprite while DrawToSprite is set (where allowed), else an image's picture, else a
// paint box's canvas (a hidden one only where the routine draws on it anyway).
Canvas TargetCanvas(Sprite sprite, HiddenBox hidden) {
    // The window layer comes before the sprite and the item, even for routines that do not allow
    // the sprite. Without a layer the result is empty; it does not fall back to the item.
    if (DrawToWindow) {
        TForm* window = MainWindowForm();
        if (!window || window->overlay().isNull()) return {};
        return Canvas{&window->overlay(), &windowCanvas, nullptr, window};
    }
    if (DrawToSprite && sprite == Sprite::Allowed && !WorldBitmaps[2].isNull())
        return Canvas{&WorldBitmaps[2], &spriteCanvas, nullptr};
    TControl* item = CurrentItem;
    if (auto* image = qobject_cast<TImage*>(item))
        return Canvas{&image->picture(), &StateOf(*image), image};
    auto* box = qobject_cast<TPaintBox*>(item);
    if (box && (box->visible() || hidden == HiddenBox::Draw))
        return Canvas{&box->canvas(), &StateOf(*box), box};
    return {};
}

// Shows what was drawn on an item.
void Finish(const Canvas& canvas) {
    if (canvas.window) canvas.window->overlayChanged();
    if (auto* image = qobject_cast<TImage*>(canvas.item)) image->changed();
    if (auto* box = qobject_cast<TPaintBox*>(canvas.item)) box->changed();
}

// DrawToSprite is not consulted, so shapes need an image or paint box as CurrentItem even when the
// sprite receives them. Lines and strings skip this test.
bool ItemIsDrawable() {
    if (DrawToWindow) return true;
    TControl* item = CurrentItem;
    return qobject_cast<TImage*>(item) || qobject_cast<TPaintBox*>(item);
}

QColor ColourOf(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

Point ItemOrigin() {
    if (DrawToWindow) return Point{};
    return Point{ToolboxGlobals.ItemRect.left, ToolboxGlobals.ItemRect.top};
}

// ---- rasterising ----
// A rectangle (l, t, r, b) covers the pixels l..r-1 and t..b-1. A pen of width w lies
// centred on that outline: w div 2 pixels outside it, the rest on and inside it.

enum class Shape { Rectangle, Oval, RoundRect };

QPainterPath ShapePath(Shape shape, const QRectF& r, double ovalWidth, double ovalHeight) {
    QPainterPath path;
    if (shape == Shape::Oval)
        path.addEllipse(r);
    else if (shape == Shape::RoundRect)
        path.addRoundedRect(r, ovalWidth / 2, ovalHeight / 2);
    else
        path.addRect(r);
    return path;
}

QRectF Inflated(const Rect& r, double by) {
    return QRectF(r.left - by, r.top - by, r.right - r.left + 2 * by, r.bottom - r.top + 2 * by);
}

struct ShapeSpec {
    Shape shape = Shape::Rectangle;
    std::int32_t ovalWidth = 0;
    std::int32_t ovalHeight = 0;
};

QPainterPath PathOf(const ShapeSpec& outline, const QRectF& r) {
    return ShapePath(outline.shape, r, outline.ovalWidth, outline.ovalHeight);
}

void FillPath(QImage& image, const QPainterPath& path, const QBrush& brush) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
}

void Outline(const Canvas& canvas, const ShapeSpec& outline, const Rect& r, QColor colour) {
    const int w = std::max(1, canvas.state->penWidth);
    const int outside = w / 2;
    // The ring is the outer path minus the inner one. With width 3, outside is 1, so the paths are
    // r grown by 1 and r shrunk by 2; with width 1 they are r itself and r shrunk by 1, all inside
    // r.
    QPainterPath ring = PathOf(outline, Inflated(r, outside));
    ring = ring.subtracted(PathOf(outline, Inflated(r, outside - w)));
    FillPath(*canvas.image, ring, colour);
}

QBrush FillBrush(FillStyle style, QColor colour) {
    switch (style) {
        case FillStyle::Solid:
            return QBrush(colour);
        case FillStyle::CrossHatch:
            return QBrush(colour, Qt::CrossPattern);
        case FillStyle::VerticalHatch:
            return QBrush(colour, Qt::VerPattern);
        case FillStyle::DiagonalCross:
            return QBrush(colour, Qt::DiagCrossPattern);
        case FillStyle::Hollow:
            break;
    }
    return QBrush(Qt::NoBrush);
}

// The shape in the canvas's fill style, then its outline in the pen colour.
void PaintShape(const Canvas& canvas, const ShapeSpec& outline, const Rect& r) {
    const CanvasState& state = *canvas.state;
    // The fill goes first, because the inner part of the outline overlaps it.
    if (state.fill != FillStyle::Hollow)
        FillPath(*canvas.image, PathOf(outline, Inflated(r, 0)),
                 FillBrush(state.fill, state.fillColour));
    Outline(canvas, outline, r, state.penColour);
}

// The common part of the rectangle and oval routines: prepare, shift by the pen, draw.
void DrawShape(Rect r, std::int32_t pattern, Sprite sprite, HiddenBox hidden, ShapeSpec outline,
               bool shiftLeft, bool shiftTop) {
    std::int32_t half = 0;
    if (!ItemIsDrawable()) return;
    PrepareDrawRect(r, pattern, half);
    const Canvas canvas = TargetCanvas(sprite, hidden);
    if (!canvas) return;
    // The shift puts the outer edge of the outline on the given edge: with pen width 4, left 10
    // becomes 12 and the ring starts at 10 again. Right and bottom are not moved, so the ring
    // passes them by 2.
    if (shiftLeft) r.left += half;
    if (shiftTop) r.top += half;
    PaintShape(canvas, outline, r);
    Finish(canvas);
}

void Erase(Rect r, QColor colour) {
    std::int32_t half = 0;
    if (!ItemIsDrawable()) return;
    PrepareDrawRect(r, PatternCodes[2], half);
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Skip);
    if (!canvas) return;
    // These must follow PrepareDrawRect, which has just set the drawing colour and the hollow
    // fill. PaintShape also draws the outline in this colour, so a pen of width 3 clears 1 pixel
    // beyond r on each side.
    canvas.state->penColour = colour;
    canvas.state->fillColour = colour;
    canvas.state->fill = FillStyle::Solid;
    PaintShape(canvas, ShapeSpec{}, r);
    Finish(canvas);
}

// The pixel size of a text size in points, at 96 pixels per inch; 0 is the default size.
int PixelSizeOf(std::int32_t points) {
    if (points <= 0) return FontSpec{}.pixelSize;
    // Adding 36 rounds to the nearest pixel: 8 points give 804 / 72 = 11.
    return (points * 96 + 36) / 72;
}

}  // namespace

// ---- colour ----

void ForeColor(std::int32_t constant) {
    struct NamedColour {
        std::int32_t constant;
        std::uint32_t value;  // red in the low byte
    };
    static constexpr NamedColour kColours[] = {{30, 0xFFFFFF},  {33, 0x000000},  {69, 0x00FFFF},
                                               {137, 0x800080}, {205, 0x0000FF}, {273, 0xFFFF00},
                                               {341, 0x008000}, {409, 0xFF0000}};
    for (const NamedColour& colour : kColours)
        if (colour.constant == constant) TheForeColor = colour.value;
}

std::int32_t ChannelToByte(std::int32_t channel) {
    if (channel >= 0) return channel / 256;
    // Negative values run on from 127: -32768 gives 255 - 127 = 128 and -1 gives 255. Adding 1
    // before the sign change keeps the smallest integer from overflowing.
    return 255 - (-(channel + 1)) / 256;
}

void RGBForeColor(const RGBColor& colour) {
    TheForeColor = 2u * 16777216u +
                   static_cast<std::uint32_t>(ChannelToByte(colour.blue)) * 65536u +
                   static_cast<std::uint32_t>(ChannelToByte(colour.green)) * 256u +
                   static_cast<std::uint32_t>(ChannelToByte(colour.red));
}

// ---- pen and lines ----

void PenSize(std::int32_t, std::int32_t v) {
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Draw);
    if (!canvas) return;
    canvas.state->penWidth = v;
    // StateOf reads the pen of a paint box only when it creates the state, so both copies are
    // written here; the box's copy is kept at 0 or more.
    if (auto* box = qobject_cast<TPaintBox*>(canvas.item)) {
        QPen pen = box->pen();
        pen.setWidth(std::max(0, v));
        box->setPen(pen);
    }
}

void MoveTo(std::int32_t h, std::int32_t v) {
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Draw);
    if (!canvas) return;
    const Point origin = ItemOrigin();
    // The half pen is added to h alone. With the item's left at 20 and pen width 4, h = 50 gives x
    // = 32. The width is read now, so PenSize must come before MoveTo to count.
    canvas.state->penPosition = QPoint(h - origin.h + canvas.state->penWidth / 2, v - origin.v);
}

void LineTo(std::int32_t h, std::int32_t v) {
    // A hidden paint box accepts MoveTo but not LineTo, and its pen then stays where it was.
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Skip);
    if (!canvas) return;
    CanvasState& state = *canvas.state;
    const Point origin = ItemOrigin();
    const QPoint to(h - origin.h + state.penWidth / 2, v - origin.v);
    state.penColour = ColourOf(TheForeColor);
    {
        QPainter painter(canvas.image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int w = std::max(1, state.penWidth);
        painter.setPen(QPen(state.penColour, w, Qt::SolidLine, w > 1 ? Qt::RoundCap : Qt::SquareCap,
                            Qt::RoundJoin));
        painter.drawLine(state.penPosition, to);
    }
    state.penPosition = to;
    Finish(canvas);
}

// ---- rectangles and ovals ----

void PrepareDrawRect(Rect& r, std::int32_t pattern, std::int32_t& halfPen) {
    if (!ItemIsDrawable()) return;
    const Point origin = ItemOrigin();
    OffsetRect(r, -origin.h, -origin.v);
    // halfPen is written only once a canvas is found, so callers start it at 0; r is already
    // shifted by then.
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Draw);
    if (!canvas) return;
    CanvasState& state = *canvas.state;
    state.penColour = ColourOf(TheForeColor);
    state.fillColour = state.penColour;
    const bool onPaintBox = qobject_cast<TPaintBox*>(canvas.item) != nullptr;
    // The first match wins, and a pattern that matches nothing keeps the fill of the previous
    // drawing on this canvas: 0 gives hollow, -16 solid and 2 diagonal cross.
    if (pattern == PatternCodes[2])
        state.fill = FillStyle::Hollow;
    else if (pattern == kSolidPattern)
        state.fill = FillStyle::Solid;
    else if (pattern == PatternCodes[1])
        state.fill = FillStyle::CrossHatch;
    else if (pattern == PatternCodes[3] && !onPaintBox)
        state.fill = FillStyle::VerticalHatch;
    else if (pattern == 2)
        state.fill = FillStyle::DiagonalCross;
    halfPen = state.penWidth / 2;
}

// Only the left edge gets the half-pen shift, so a pen of width 4 reaches 2 pixels above r.top.
// The sprite is not a target here.
void FrameRect(Rect r) {
    DrawShape(r, PatternCodes[2], Sprite::NotAllowed, HiddenBox::Skip, ShapeSpec{}, true, false);
}

// Unlike FillOval, this also draws on a hidden paint box. The outline is painted too, which widens
// the area by half the pen.
void FillRect(Rect r, std::int32_t pattern) {
    DrawShape(r, pattern, Sprite::NotAllowed, HiddenBox::Draw, ShapeSpec{}, false, false);
}

void FrameOval(Rect r) {
    DrawShape(r, PatternCodes[2], Sprite::Allowed, HiddenBox::Skip, ShapeSpec{Shape::Oval}, true,
              true);
}

void FillOval(Rect r, std::int32_t pattern) {
    DrawShape(r, pattern, Sprite::Allowed, HiddenBox::Skip, ShapeSpec{Shape::Oval}, false, false);
}

void FrameRoundRect(Rect r, std::int32_t ovalWidth, std::int32_t ovalHeight) {
    DrawShape(r, PatternCodes[2], Sprite::Allowed, HiddenBox::Skip,
              ShapeSpec{Shape::RoundRect, ovalWidth, ovalHeight}, true, true);
}

void EraseRect(Rect r) {
    Erase(r, Qt::white);
}

// A fixed dark teal stands for the desktop background, which the platform does not give.
void EraseRectBackground(Rect r) {
    Erase(r, QColor(0, 128, 128));
}

// ---- text ----

void DrawString(const std::string& text) {
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Skip);
    if (!canvas) return;
    CanvasState& state = *canvas.state;
    state.fill = FillStyle::Hollow;
    const FontSpec outline{state.fontName, PixelSizeOf(CurrentTextSize),
                           CurrentTextStyle == TextStyle::Bold};
    const QFont font = PictureFont(outline);
    const QFontMetrics metrics(font);
    // drawText wants the baseline, so the top of the box is found first: pen y 40, height 16 and
    // ascent 13 give top 24 and baseline 37. The pen does not advance, so a second string needs
    // its own MoveTo.
    const int top = state.penPosition.y() - metrics.height();
    {
        QPainter painter(canvas.image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(ColourOf(TheForeColor));
        painter.drawText(QPoint(state.penPosition.x(), top + metrics.ascent()),
                         QString::fromStdString(text));
    }
    Finish(canvas);
}

void TextFont(std::int32_t fontNumber) {
    const Canvas canvas = TargetCanvas(Sprite::Allowed, HiddenBox::Draw);
    if (!canvas) return;
    canvas.state->fontName = fontNumber == 0   ? "System"
                             : fontNumber == 4 ? "Arial"
                                               : "MS Sans Serif";
}

void TextSize(std::int32_t size) {
    // A size of 2 or less ends at 0 or below, which PixelSizeOf turns into the default.
    CurrentTextSize = size == 10 ? 8 : size - 2;
}

void TextFace(std::uint8_t styleSet) {
    if (styleSet == 0)
        CurrentTextStyle = TextStyle::Plain;
    else if (styleSet == styleBold)
        CurrentTextStyle = TextStyle::Bold;
}

std::int32_t StringWidth(const std::string& text) {
    TForm* window = CurrentWindow;
    return window ? TextWidth(window->font(), text) : TextWidth(FontSpec{}, text);
}

void ClearPicture() {
    TControl* item = CurrentItem;
    if (auto* image = qobject_cast<TImage*>(item)) {
        CanvasState& state = StateOf(*image);
        state.penColour = Qt::white;
        state.fillColour = Qt::white;
        // The picture takes the item's size, so that a resized item is drawn on whole.
        const QSize size(std::max(1, image->width()), std::max(1, image->height()));
        // The size is at least 1 by 1, since a QImage without width or height would be null and
        // could not be painted.
        if (image->picture().size() == size) {
            image->picture().fill(Qt::white);
            image->changed();
        } else {
            QImage white(size, QImage::Format_RGB32);
            white.fill(Qt::white);
            image->setPicture(white);
        }
    }
    ForeColor(33);
}

void ResetSpriteCanvas() {
    spriteCanvas = CanvasState{};
}

void ResetDrawingState() {
    TheForeColor = 0;
    CurrentTextSize = 0;
    CurrentTextStyle = TextStyle::Plain;
    DrawToSprite = 0;
    DrawToWindow = 0;
    PatternCodes.fill(0);
    // The entries in itemCanvases are left, so items keep their own pen, fill and font.
    spriteCanvas = CanvasState{};
    windowCanvas = CanvasState{};
}

}  // namespace tvl
