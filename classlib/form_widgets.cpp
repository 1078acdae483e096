// Qt widgets behind forms and panels: painting and hit-testing of the windowless controls.
#include "classlib/form_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <span>

#include "classlib/application.h"
#include "classlib/graphic_controls.h"

namespace tvl {

// Turns Qt paint, mouse, key and window events into calls on a form, its panels and its windowless
// controls. A surface or panel widget paints its own background, then hands its painter and its
// mouse events to a WindowlessHost, which walks the form's component list for the controls of that
// container. The press stores the control that was hit, and the matching release goes back to it.
// Program handlers may release controls or destroy the form, so guarded pointers and list
// membership are tested again between calls. The top-level window places the menu bar above the
// surface and leaves closing to the form.
MouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

// ---- windowless controls of one container ----

void WindowlessHost::paintControls(QPainter& painter, const QRegion& region) {
    if (!form_) return;
    // Painting follows list order, so a later component covers an earlier one. The form is tested
    // again on each pass because painting a paint box can run a program handler that destroys it.
    for (int i = 0; form_ && i < form_->componentCount(); ++i) {
        auto* control = qobject_cast<TControl*>(form_->component(i));
        // Windowed controls are widgets of their own and are skipped here. A nil parentPanel
        // matches the host of the client area.
        if (!control || control->windowed() || control->parentPanel() != panel_) continue;
        if (!control->visible() || !region.intersects(control->bounds())) continue;
        // Save and restore keep one control's clip, pen, brush and font from reaching the next
        // one.
        painter.save();
        painter.setClipRect(control->bounds() & region.boundingRect());
        control->paint(painter);
        painter.restore();
    }
}

// Searches from the end of the list, the reverse of painting order, so the topmost control wins. A
// hidden or disabled control is passed over, and the point can then hit a control beneath it or
// the container itself.
TControl* WindowlessHost::controlAt(QPoint point) const {
    if (!form_) return nullptr;
    auto controls = form_->windowlessIn(panel_);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        TControl* control = *it;
        if (control->visible() && control->enabled() && control->bounds().contains(point))
            return control;
    }
    return nullptr;
}

// A control released through the form leaves the list at once but is deleted only later, so a
// non-null pointer alone does not prove that it may still get events.
bool WindowlessHost::stillListed(const TControl* control) const {
    return control && form_ && form_->indexOf(control) >= 0;
}

// Mouse events that hit no control go to the panel, or to the form when the host has no panel. A
// panel without a handler does not pass them on to the form.
void WindowlessHost::containerMouse(bool press, QMouseEvent* event) {
    const MouseButton button = ToMouseButton(event->button());
    const QPoint at = event->position().toPoint();
    if (panel_) {
        TPanel* panel = panel_;
        auto& handler = press ? panel->onMouseDown : panel->onMouseUp;
        if (handler) handler(panel, button, at.x(), at.y());
        // Mouse-up comes before click, whichever button was used. The guarded pointer is read
        // again since the mouse-up handler may have destroyed the panel; the form's branch does
        // likewise.
        if (!press && panel_ && panel_->onClick) panel_->onClick(panel_);
        return;
    }
    if (!form_) return;
    TForm* form = form_;
    auto& handler = press ? form->onMouseDown : form->onMouseUp;
    if (handler) handler(form, button, at.x(), at.y());
    if (!press && form_ && form_->onClick) form_->onClick(form_);
}

void WindowlessHost::mousePress(QWidget*, QMouseEvent* event) {
    doubleClicked_ = false;
    // The control is kept for the release, which belongs to it even when the pointer has left its
    // bounds by then.
    captured_ = controlAt(event->position().toPoint());
    if (!captured_) {
        containerMouse(true, event);
        return;
    }
    TControl* control = captured_;
    // Handlers get positions relative to the control: with its left edge at 40, a press at x 55 is
    // reported as 15.
    const QPoint at = event->position().toPoint() - control->bounds().topLeft();
    if (control->onMouseDown)
        control->onMouseDown(control, ToMouseButton(event->button()), at.x(), at.y());
}

void WindowlessHost::mouseRelease(QWidget*, QMouseEvent* event) {
    QPointer<TControl> control = captured_;
    // Cleared before any handler runs, so that a nested event loop started by a handler finds no
    // old capture.
    captured_ = nullptr;
    if (!control) {
        containerMouse(false, event);
        return;
    }
    // A control released by its own handler gets no further events.
    if (!stillListed(control)) return;
    const QPoint point = event->position().toPoint();
    const QPoint at = point - control->bounds().topLeft();
    if (control->onMouseUp)
        control->onMouseUp(control, ToMouseButton(event->button()), at.x(), at.y());
    // The release that ends a double-click gives no second click. The whole order is down, up,
    // click, double-click, down, up.
    if (!control || !stillListed(control) || doubleClicked_) return;
    // A click needs the release inside the bounds; dragging off the control first gives only
    // mouse-up.
    if (control->bounds().contains(point) && control->onClick) control->onClick(control);
}

// The second press of a double-click: the double-click handler first, then mouse-down.
void WindowlessHost::mouseDoubleClick(QWidget*, QMouseEvent* event) {
    QPointer<TControl> control = controlAt(event->position().toPoint());
    captured_ = control;
    // Stays set until the next ordinary press, so that mouseRelease can suppress the click.
    doubleClicked_ = true;
    if (!control) {
        // The container has no double-click handler here, so the second press counts as an
        // ordinary press and its release clicks again.
        containerMouse(true, event);
        return;
    }
    if (control->onDblClick) control->onDblClick(control);
    if (!control || !stillListed(control)) return;
    const QPoint at = event->position().toPoint() - control->bounds().topLeft();
    if (control->onMouseDown)
        control->onMouseDown(control, ToMouseButton(event->button()), at.x(), at.y());
}

// ---- client surface ----

ClientSurface::ClientSurface(TForm* form, QWidget* parent)
    : QWidget(parent), form_(form), host_(form, nullptr) {
    // Qt then does not erase the background first, so paintEvent must cover every pixel of the
    // region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only the asked region is painted: the fill, the controls that meet it and that part of
// the overlay, so that a drag step costs the few pixels it changed. Below opaque overlay
// pixels nothing is painted but the overlay.
void ClientSurface::paintEvent(QPaintEvent* event) {
    if (!form_) return;
    const QRegion& region = event->region();
    const QRegion below = form_->belowOverlay(region);
    QPainter painter(this);
    for (const QRect& part : below) painter.fillRect(part, form_->color());
    if (!below.isEmpty()) host_.paintControls(painter, below);
    // A paint box handler run by paintControls may have destroyed the form, hence the second test.
    if (form_) form_->paintOverlay(painter, region);
}

void ClientSurface::mousePressEvent(QMouseEvent* event) {
    host_.mousePress(this, event);
}
void ClientSurface::mouseReleaseEvent(QMouseEvent* event) {
    host_.mouseRelease(this, event);
}
void ClientSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    host_.mouseDoubleClick(this, event);
}

// ---- top-level window ----

FormWidget::FormWidget(TForm* form) : QWidget(nullptr), form_(form) {
    surface_ = new ClientSurface(form, this);
    // Closing must not delete the widget, since the form decides what a close request means.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* FormWidget::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window on every platform, as layoutParts reserves height for it
        // there.
        menuBar_->setNativeMenuBar(false);
    }
    return menuBar_;
}

int FormWidget::menuBarHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

// Gives the bar its preferred height and the surface the rest: 400 high with a bar of 22 puts the
// surface at y 22 with height 378. The surface is sized before the controls follow their anchors,
// because they are given its new size.
void FormWidget::layoutParts() {
    const int bar = menuBarHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
    surface_->setGeometry(0, bar, width(), std::max(0, height() - bar));
    if (!form_) return;
    for (int i = 0; i < form_->componentCount(); ++i)
        if (auto* control = qobject_cast<TControl*>(form_->component(i)))
            control->followAnchors(surface_->width(), surface_->height());
}

void FormWidget::resizeEvent(QResizeEvent*) {
    layoutParts();
    if (form_) form_->invalidate(true);
}

// Lays out again on showing, which picks up a menu bar height that changed without a resize.
void FormWidget::showEvent(QShowEvent*) {
    layoutParts();
}

// A dialog, or a floating window without a close box, is not minimized: a window manager that
// still offers minimize for it takes the main window down with it, and without a task bar the
// program seems gone. It comes back at once, and the main window with it.
void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !form_ || !isMinimized()) return;
    if (!form_->dialog() && !(form_->floating() && !form_->closeBox())) return;
    // The restore waits until control is back in the event loop, and the state is tested again
    // since it may have changed meanwhile. With this widget as context, the timer dies with it.
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized()) return;
        if (QWidget* main = parentWidget(); main && main->isMinimized()) main->showNormal();
        showNormal();
    });
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from hiding the window; closeRequested takes over from there.
    event->ignore();
    if (form_) form_->closeRequested();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    if (!form_) return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!enter && !escape) {
        // Keys other than Enter and Escape get Qt's normal treatment.
        QWidget::keyPressEvent(event);
        return;
    }
    // The main window has no OK-kind or default button: there Enter presses the button that
    // has the focus, as Space does.
    if (enter && form_ == TApplication::instance().mainForm()) {
        if (TButton* button = focusedButton()) button->click();
        return;
    }
    // Enter: an OK-kind button first, else the default button.
    static constexpr ButtonKind kEnter[] = {ButtonKind::OK, ButtonKind::Default};
    static constexpr ButtonKind kEscape[] = {ButtonKind::Cancel};
    // The kinds form the outer loop, so kind outranks list position: with a Default button at
    // index 0 and an OK button at index 5, Enter clicks the one at 5. Hidden and disabled buttons
    // are passed over.
    for (ButtonKind kind :
         enter ? std::span<const ButtonKind>(kEnter) : std::span<const ButtonKind>(kEscape)) {
        for (int i = 0; i < form_->componentCount(); ++i) {
            auto* button = qobject_cast<TButton*>(form_->component(i));
            if (button && button->kind() == kind && button->showing() && button->enabled()) {
                button->click();
                // Leaves at once, because the click handler may have changed the component list or
                // destroyed the form.
                return;
            }
        }
    }
    // Reached by Escape when no Cancel button could take it. A modal form without a close box
    // ignores the key.
    if (escape && form_->inModalRun() && form_->closeBox()) form_->setModalResult(mrCancel);
}

// The caller must have checked form_. Without a focused widget the loop does not start and the
// result is null.
TButton* FormWidget::focusedButton() const {
    QWidget* focused = focusWidget();
    for (int i = 0; focused && i < form_->componentCount(); ++i) {
        auto* button = qobject_cast<TButton*>(form_->component(i));
        if (button && button->widget() == focused && button->showing() && button->enabled())
            return button;
    }
    return nullptr;
}

// ---- panel ----

PanelWidget::PanelWidget(TForm* form, TPanel* panel, QWidget* parent)
    : QFrame(parent), panel_(panel), host_(form, panel) {}

// Paints the fill, then the frame, then the windowless controls on top. An invalid panel colour
// falls back to the form's, and an invalid form colour to white.
void PanelWidget::paintEvent(QPaintEvent* event) {
    {
        // This painter has a scope of its own because QFrame::paintEvent opens another on the same
        // widget, and only one may be active at a time.
        QPainter painter(this);
        QColor background = panel_ ? panel_->color() : QColor();
        if (!background.isValid() && panel_ && panel_->owner())
            background = panel_->owner()->color();
        const QColor fill = background.isValid() ? background : QColor(Qt::white);
        for (const QRect& part : event->region()) painter.fillRect(part, fill);
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    host_.paintControls(painter, event->region());
}

// The event stays accepted, so a press on the panel does not travel on to the client surface
// below.
void PanelWidget::mousePressEvent(QMouseEvent* event) {
    host_.mousePress(this, event);
}
void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    host_.mouseRelease(this, event);
}
void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    host_.mouseDoubleClick(this, event);
}

}  // namespace tvl
