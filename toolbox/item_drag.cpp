// The item drag of tbMoveItem modes 2 and 3: sprite, background, the polled loop and the drop.
#include "toolbox/item_drag.h"

#include <QPainter>
#include <QPointer>

#include "classlib/application.h"
#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/graphic_controls.h"
#include "toolbox/drawing.h"
#include "toolbox/offscreen.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {

namespace {

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

Rect BoundsOf(const TControl& item) {
    return Rect{item.left(), item.top(), item.left() + item.width(), item.top() + item.height()};
}

void DrawLabelSprite(QImage& sprite, const Tlabelp& label) {
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(PictureFont(label.font()));
    painter.setPen(label.fontColor());
    painter.drawText(QRect(1, 1, sprite.width(), sprite.height()), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(label.caption()));
}

// A paint box paints itself onto the sprite through the drawing routines.
void DrawPaintBoxSprite(TPaintBox& box) {
    if (!box.onPaint) return;
    ResetSpriteCanvas();
    DrawToSprite = 1;
    box.onPaint(&box);
    DrawToSprite = 0;
}

// The sprite of the item by its class; any other class leaves it blank.
void MakeSprite(TControl& item, QImage& sprite) {
    if (auto* image = qobject_cast<TImage*>(&item)) {
        QPainter painter(&sprite);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), image->picture(), sprite.rect());
    } else if (auto* label = qobject_cast<Tlabelp*>(&item)) {
        DrawLabelSprite(sprite, *label);
    } else if (auto* box = qobject_cast<TPaintBox*>(&item)) {
        DrawPaintBoxSprite(*box);
    }
}

// The window's client area without the item: hidden, painted, copied, shown again.
QImage BackgroundWithout(TForm& window, TControl& item) {
    item.hide();
    window.updateNow();
    const QSize size = QSize(window.width(), window.height())
                           .expandedTo(QSize(window.clientWidth(), window.clientHeight()));
    QImage background = WindowPixels(window, QRect(QPoint(0, 0), size));
    item.show();
    return background;
}

Point MousePoint(TForm& window, const PointerState& state) {
    const QPoint client = window.globalToClient(state.globalPosition);
    return Point{client.x(), client.y()};
}

// The rectangle of the item's size centred on the mouse, each half truncated toward zero.
Rect CentredOn(Point mouse, const Rect& r) {
    const std::int32_t width = r.right - r.left;
    const std::int32_t height = r.bottom - r.top;
    Rect centred;
    centred.top = mouse.v - height / 2;
    centred.left = mouse.h - width / 2;
    centred.bottom = centred.top + height;
    centred.right = centred.left + width;
    return centred;
}

}  // namespace

// ---- drawing the sprite ----

QImage KeyedSprite(const QImage& sprite, bool transparent) {
    QImage keyed = sprite.convertToFormat(QImage::Format_ARGB32);
    if (!transparent) return keyed;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == white) line[x] = qRgba(0, 0, 0, 0);
    }
    return keyed;
}

void MoveDragSprite(TForm& window, const QImage& background, const QImage& keyedSprite,
                    const QRect& previous, const QRect& current) {
    QImage& overlay = window.overlay();
    if (overlay.isNull()) return;
    {
        QPainter painter(&overlay);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!previous.isEmpty()) painter.drawImage(previous.topLeft(), background, previous);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(current.topLeft(), keyedSprite);
    }
    if (!previous.isEmpty()) window.overlayChanged(previous, true);
    window.overlayChanged(QRect(current.topLeft(), keyedSprite.size()));
}

// ---- the drag ----

// The loop polls the pointer and lets messages be handled each turn; it ends when a
// mouse-up handler clears MouseIsDown, and also when no button is down any more, so a
// release that reached no handler cannot leave the sprite following the pointer.
void DragItem(std::int32_t index, std::int32_t mode) {
    if (!CurrentItem || !CurrentWindow) return;
    QPointer<TForm> window = CurrentWindow;
    QPointer<TControl> item = qobject_cast<TControl*>(window->component(index));
    if (!item) return;
    CurrentItem = item;
    TApplication& app = TApplication::instance();
    ToolboxCall(tbSetCursor, 1011);

    const Rect itemBounds = BoundsOf(*item);
    WorldBitmaps[1] = BackgroundWithout(*window, *item);
    WorldBitmaps[2] =
        QImage(std::max(1, item->width()), std::max(1, item->height()), QImage::Format_RGB32);
    WorldBitmaps[2].fill(Qt::white);
    MakeSprite(*item, WorldBitmaps[2]);
    if (!window || !item) return;
    Rect previous = itemBounds;
    Rect current = itemBounds;
    Point last = MousePoint(*window, app.pointer());
    auto* image = qobject_cast<TImage*>(item.data());
    const QImage sprite = KeyedSprite(WorldBitmaps[2], image ? image->transparent() : true);
    MoveDragSprite(*window, WorldBitmaps[1], sprite, QRect(), ToQRect(current));
    MouseIsDown = 1;
    if (!PtInRect(last, current)) current = CentredOn(last, current);
    window->updateNow();

    {
        CommandBlock noCommands;
        const bool scripted = static_cast<bool>(TestSeams().pointer);
        while (MouseIsDown && window && item) {
            const PointerState state = app.pointer();
            const Point mouse = MousePoint(*window, state);
            if (mouse != last) {
                OffsetRect(current, mouse.h - last.h, mouse.v - last.v);
                MoveDragSprite(*window, WorldBitmaps[1], sprite, ToQRect(previous),
                               ToQRect(current));
                previous = current;
                last = mouse;
            }
            if (!state.buttonDown) break;
            app.waitForMessages(scripted ? 0 : 15);
        }
    }
    MouseIsDown = 0;

    ToolboxCall(tbInitCursor);
    WorldBitmaps[1] = QImage();
    WorldBitmaps[2] = QImage();
    ToolboxGlobals.MovedRect =
        Rect{current.left, current.top, current.left + (itemBounds.right - itemBounds.left),
             current.top + (itemBounds.bottom - itemBounds.top)};
    if (!window || !item) return;
    // The sprite and the restored background give way to the window's own picture, with
    // the item repainted in it.
    window->clearOverlay();
    item->redraw();
    window->updateNow();
    if (mode == 3) {
        item->setLeft(current.left);
        item->setTop(current.top);
    }
}

}  // namespace tvl
