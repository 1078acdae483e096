// Windowless controls: how labels, images, shapes, paint boxes and bevels paint themselves.
#include "classlib/graphic_controls.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/windowed_controls.h"

namespace tvl {

namespace {

// The colour a windowless control shows through: its panel's or its form's.
QColor ContainerColour(const TControl& control) {
    // An invalid panel colour means that the panel has none of its own, so the form's colour
    // counts; white is left for a control without an owner.
    if (TPanel* panel = control.parentPanel(); panel && panel->color().isValid())
        return panel->color();
    if (TForm* form = control.owner()) return form->color();
    return Qt::white;
}

}  // namespace

// ---- caption label ----

Tlabelp::Tlabelp(TForm* owner) : TControl(owner) {}

// The destructor stands where QTextLayout is a complete type, as deleting the layout held by
// layout_ needs.
Tlabelp::~Tlabelp() = default;

void Tlabelp::setTransparent(bool on) {
    transparent_ = on;
    invalidate();
}

// Switching on fits the label at once; switching off keeps its present size.
void Tlabelp::setAutoSize(bool on) {
    autoSize_ = on;
    fitToText();
}

void Tlabelp::setWordWrap(bool on) {
    wordWrap_ = on;
    // The line breaks depend on the wrap mode, so the stored layout is dropped before the label is
    // measured.
    layout_.reset();
    fitToText();
}

void Tlabelp::setAlignment(TextAlignment alignment) {
    // Alignment is applied as an offset while painting, so the stored layout remains valid and a
    // repaint is enough.
    alignment_ = alignment;
    invalidate();
}

// laidOut does not compare the caption, so a text change must drop the layout here or the old text
// would go on being drawn.
void Tlabelp::appearanceChanged() {
    layout_.reset();
    fitToText();
}

void Tlabelp::boundsChanged() {
    // Only wrapped lines depend on the width. A change of height or position keeps the layout.
    if (wordWrap_ && width() != layoutWidth_) layout_.reset();
}

// An auto-sized label takes the size of its caption; with word wrap only its height.
void Tlabelp::fitToText() {
    if (!autoSize_) return;
    const QFont font = ProgramFont(this->font());
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(caption());
    if (wordWrap_) {
        // The width is fixed and the height generous, so the measured rectangle tells how tall the
        // wrapped text gets. A width of 0 is measured as 1, and an empty caption still gets the
        // height of one line.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, std::max(1, width()), 10000), Qt::TextWordWrap, text);
        setHeight(std::max(metrics.height(), needed.height()));
    } else {
        // Without wrap the top left corner stays and both sizes follow the text.
        setBounds(left(), top(), metrics.horizontalAdvance(text), metrics.height());
    }
}

// Lines are laid out as the painter lays out a text in a rectangle: new lines break, wrapped
// lines break at the rectangle's width, each line starts on a whole pixel below the last.
const QTextLayout& Tlabelp::laidOut(const QFont& font, QPaintDevice* device) {
    // Without wrap the key is -1, which no real width can equal, so resizing never forces a new
    // layout and switching the mode cannot reuse an old one.
    const int width = wordWrap_ ? std::max(0, this->width()) : -1;
    if (layout_ && layoutFont_ == font && layoutWidth_ == width) return *layout_;
    QString text = QString::fromStdString(caption());
    // QTextLayout breaks lines at the line separator character, not at a plain new line.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_ = std::make_unique<QTextLayout>(text, font, device);
    layoutFont_ = font;
    layoutWidth_ = width;
    QTextOption option;
    // ManualWrap breaks only at the separators put in above, however narrow the label is.
    option.setWrapMode(wordWrap_ ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font, device).leading();
    const qreal lineWidth = wordWrap_ ? qreal(width) : qreal(0x01000000);
    qreal height = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(lineWidth);
        // The first line starts at 0. Later ones start where NextLineTop puts them, given the
        // running height and the font's leading.
        if (line.lineNumber() > 0) height = NextLineTop(height, leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout_->endLayout();
    return *layout_;
}

// Fills the background unless the label is transparent, then draws each stored line from the top
// of the bounds. Disabled text is gray whatever the font colour.
void Tlabelp::paint(QPainter& painter) {
    if (!transparent_)
        painter.fillRect(bounds(), color().isValid() ? color() : ContainerColour(*this));
    const QFont font = ProgramFont(this->font());
    painter.setFont(font);
    painter.setPen(enabled() ? fontColor() : QColor(Qt::gray));
    const QTextLayout& layout = laidOut(font, painter.device());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal offset = 0;
        if (alignment_ == TextAlignment::Right)
            offset = width() - line.horizontalAdvance();
        else if (alignment_ == TextAlignment::Center)
            offset = (width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(left() + offset, top()));
    }
}

// ---- image ----

TImage::TImage(TForm* owner) : TControl(owner) {}

// Gives the program a picture to draw on and creates it when first asked for: white, as large as
// the control then is, at least 1 by 1. A later resize of the control does not change the picture.
QImage& TImage::picture() {
    if (picture_.isNull()) {
        picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImage::setPicture(const QImage& picture) {
    // Drawing and colour keying both work on RGB32. A null picture stays null, and paint then
    // draws nothing.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    invalidate();
}

void TImage::setStretch(bool on) {
    stretch_ = on;
    invalidate();
}

void TImage::setTransparent(bool on) {
    transparent_ = on;
    invalidate();
}

// Any drawing on the picture changes its cache key, so the keyed copy is made again only
// after the picture changed.
const QImage& TImage::keyedPicture() {
    if (keyedFrom_ == picture_.cacheKey() && !keyed_.isNull()) return keyed_;
    // The bottom left pixel names the transparent colour.
    const QRgb key = picture_.pixel(0, picture_.height() - 1);
    keyed_ = picture_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed_.height(); ++y) {
        // Each pixel of that colour becomes fully transparent. The masks leave the top byte out,
        // as it holds no colour, so only red, green and blue are compared; other pixels stay
        // opaque.
        auto* line = reinterpret_cast<QRgb*>(keyed_.scanLine(y));
        for (int x = 0; x < keyed_.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    // Stored last, so that the next call with an unchanged picture returns the copy at once.
    keyedFrom_ = picture_.cacheKey();
    return keyed_;
}

void TImage::paint(QPainter& painter) {
    if (picture_.isNull()) return;
    const QImage& shown = transparent_ ? keyedPicture() : picture_;
    // Stretching scales the picture to the bounds. Otherwise it is drawn unscaled from the top
    // left and cut to fit: an 80 by 80 picture in a 100 by 50 control shows its upper 80 by 50
    // part.
    if (stretch_)
        painter.drawImage(bounds(), shown);
    else
        painter.drawImage(
            bounds().topLeft(), shown,
            QRect(0, 0, std::min(width(), shown.width()), std::min(height(), shown.height())));
}

// ---- shape ----

TShape::TShape(TForm* owner) : TControl(owner) {}

void TShape::setShape(ShapeType shape) {
    shape_ = shape;
    invalidate();
}

void TShape::setPen(const QPen& pen) {
    pen_ = pen;
    invalidate();
}

void TShape::setBrush(const QBrush& brush) {
    brush_ = brush;
    invalidate();
}

void TShape::paint(QPainter& painter) {
    // A pen of width 0 counts as 1.
    const int penWidth = std::max(1, pen_.width());
    QRect box = bounds();
    if (shape_ == ShapeType::Square || shape_ == ShapeType::Circle) {
        // The side is the shorter edge and the figure is centred: bounds of 30 by 20 give a side
        // of 20, moved 5 to the right.
        const int side = std::min(box.width(), box.height());
        box = QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side,
                    side);
    }
    // The outline lies inside the bounds, as wide as the pen.
    const int inset = penWidth / 2;
    // An outline is centred on the box's edge and reaches one pixel past its width. With a pen of
    // 3 on bounds 0 to 9, the inset is 1 and the box starts at 1 with width 7, so the stroke
    // covers 0 to 9 exactly.
    box.adjust(inset, inset, -(penWidth - inset), -(penWidth - inset));
    painter.setPen(pen_.style() == Qt::NoPen ? QPen(Qt::NoPen) : QPen(pen_.color(), penWidth));
    painter.setBrush(brush_);
    switch (shape_) {
        case ShapeType::Ellipse:
        case ShapeType::Circle:
            painter.drawEllipse(box);
            break;
        case ShapeType::RoundRect:
            // The corner radii are a quarter of each side, so they grow with the shape.
            painter.drawRoundedRect(box, box.width() / 4.0, box.height() / 4.0);
            break;
        default:
            painter.drawRect(box);
    }
}

// ---- paint box ----

TPaintBox::TPaintBox(TForm* owner) : TControl(owner) {}

// Returns the stored drawing, or a new one filled with the container's colour when the size no
// longer fits. What was drawn before is then lost.
QImage& TPaintBox::canvas() {
    if (canvas_.size() != QSize(width(), height()) || canvas_.isNull()) {
        canvas_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        canvas_.fill(ContainerColour(*this));
    }
    return canvas_;
}

void TPaintBox::runPaint() {
    canvas().fill(ContainerColour(*this));
    // Cleared before the handler runs, so a redraw that the handler asks for stays pending for the
    // next paint.
    repaintPending_ = false;
    if (onPaint) {
        QPointer<TPaintBox> self(this);
        onPaint(this);
        // The handler may destroy the paint box, after which no member may be touched.
        if (!self) return;
    }
    invalidate();
}

// Only marks the box. The handler runs during the next paint, so several calls before it lead to
// one run.
void TPaintBox::redraw() {
    repaintPending_ = true;
    invalidate();
}

void TPaintBox::boundsChanged() {
    // A new size gives an empty canvas, so the handler must draw again.
    repaintPending_ = true;
}

void TPaintBox::visibilityChanged() {
    // Becoming visible asks for a fresh drawing; hiding leaves the flag as it is.
    if (visible()) repaintPending_ = true;
}

void TPaintBox::paint(QPainter& painter) {
    // A pending repaint waits while the box is not showing. With none pending, the stored canvas
    // is simply copied.
    if (repaintPending_ && showing()) runPaint();
    painter.drawImage(bounds().topLeft(), canvas());
}

// ---- bevel ----

TBevel::TBevel(TForm* owner) : TControl(owner) {}

void TBevel::setShape(BevelShape shape) {
    shape_ = shape;
    invalidate();
}

void TBevel::setRaised(bool on) {
    raised_ = on;
    invalidate();
}

void TBevel::paint(QPainter& painter) {
    const QColor dark(128, 128, 128), light(Qt::white);
    // The first colour goes on the upper or left edge and the second on the lower or right one.
    // Raised puts the light first, sunken the dark.
    const QColor first = raised_ ? light : dark, second = raised_ ? dark : light;
    const QRect r = bounds();
    switch (shape_) {
        case BevelShape::TopLine:
            // Two one-pixel rows side by side make the groove or ridge.
            painter.setPen(first);
            painter.drawLine(r.left(), r.top(), r.right(), r.top());
            painter.setPen(second);
            painter.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
            break;
        case BevelShape::BottomLine:
            painter.setPen(first);
            painter.drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
            painter.setPen(second);
            painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            break;
        case BevelShape::Frame:
            // drawRect would otherwise fill the inside with the current brush.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(first);
            // Two outlines of equal size, one pixel apart diagonally, make the etched frame. In
            // bounds of 10 by 10 the first covers 0 to 8 and the second 1 to 9, painting over the
            // first where they cross.
            painter.drawRect(r.adjusted(0, 0, -2, -2));
            painter.setPen(second);
            painter.drawRect(r.adjusted(1, 1, -1, -1));
            break;
        case BevelShape::Box:
            painter.setPen(first);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            // Drawn after the first colour, so the second one owns the bottom left and top right
            // corners that both share.
            painter.setPen(second);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
            break;
    }
}

}  // namespace tvl
