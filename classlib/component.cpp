// Components and controls: Tag, owner, bounds, own flags, caption, font and colours.
#include "classlib/component.h"

#include <QEvent>
#include <QMouseEvent>

#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"

namespace tvl {

TComponent::TComponent(TForm* owner) : QObject(owner) {
    if (owner) owner->addComponent(this);
}

TForm* TComponent::owner() const {
    return qobject_cast<TForm*>(parent());
}

// Forwards the mouse events of a windowed control's widget to the control's handlers.
class ControlMouseFilter : public QObject {
  public:
    explicit ControlMouseFilter(TControl* control) : QObject(control), control_(control) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const MouseButton button = ToMouseButton(mouse->button());
        const QPoint at = mouse->position().toPoint();
        QPointer<TControl> control = control_;
        if (type == QEvent::MouseButtonDblClick && control->onDblClick)
            control->onDblClick(control);
        if (!control) return true;
        if (type != QEvent::MouseButtonRelease && control->onMouseDown)
            control->onMouseDown(control, button, at.x(), at.y());
        if (type == QEvent::MouseButtonRelease && control->onMouseUp)
            control->onMouseUp(control, button, at.x(), at.y());
        return !control;
    }

  private:
    QPointer<TControl> control_;
};

TControl::TControl(TForm* owner) : TComponent(owner) {}

TControl::~TControl() {
    delete widget_.data();
}

TPanel* TControl::parentPanel() const {
    return parentPanel_;
}

QWidget* TControl::widget() const {
    return widget_;
}

void TControl::setWidget(QWidget* widget) {
    widget_ = widget;
    widget->setGeometry(bounds_);
    widget->setVisible(visible_);
    widget->installEventFilter(new ControlMouseFilter(this));
    appearanceChanged();
}

void TControl::setParentPanel(TPanel* panel) {
    invalidate();
    parentPanel_ = panel;
    if (widget_) {
        QWidget* host = panel ? panel->widget() : (owner() ? owner()->clientWidget() : nullptr);
        widget_->setParent(host);
        widget_->setGeometry(bounds_);
        widget_->setVisible(visible_);
    }
    invalidate();
}

// A control that the program moves keeps its new distances to the right and bottom edges.
void TControl::setBounds(int left, int top, int width, int height) {
    placeAt(left, top, width, height);
    if (anchored_ && owner() && !parentPanel())
        anchorGap_ = QPoint(owner()->clientWidth() - left, owner()->clientHeight() - top);
}

void TControl::placeAt(int left, int top, int width, int height) {
    const QRect bounds(left, top, std::max(0, width), std::max(0, height));
    if (bounds == bounds_) return;
    invalidate();
    bounds_ = bounds;
    if (widget_) widget_->setGeometry(bounds_);
    boundsChanged();
    invalidate();
}

void TControl::setAnchoredRightBottom(bool on) {
    anchored_ = on;
    if (on && owner())
        anchorGap_ = QPoint(owner()->clientWidth() - left(), owner()->clientHeight() - top());
}

void TControl::followAnchors(int clientWidth, int clientHeight) {
    if (anchored_ && !parentPanel())
        placeAt(clientWidth - anchorGap_.x(), clientHeight - anchorGap_.y(), width(), height());
}

QRect TControl::boundsInForm() const {
    QRect rect = bounds_;
    for (TPanel* panel = parentPanel(); panel; panel = panel->parentPanel())
        rect.translate(panel->bounds().topLeft());
    return rect;
}

void TControl::setVisible(bool visible) {
    // Showing a shown control changes nothing: a paint box repaints only when it
    // becomes visible, so a paint handler that shows its own box does not loop.
    if (visible == visible_) return;
    visible_ = visible;
    // A hidden control gives up the focus of its window, also of a window that is not active:
    // Qt would otherwise pass the window's keys to it once the window is active again.
    if (widget_ && !visible) widget_->clearFocus();
    if (widget_) widget_->setVisible(visible);
    visibilityChanged();
    invalidate();
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
    invalidate();
}

bool TControl::showing() const {
    if (!visible_) return false;
    if (TPanel* panel = parentPanel()) return panel->showing();
    return owner() && owner()->visible();
}

void TControl::setCaption(const std::string& caption) {
    caption_ = caption;
    appearanceChanged();
    invalidate();
}

void TControl::setFont(const FontSpec& font) {
    font_ = font;
    appearanceChanged();
    invalidate();
}

void TControl::setFontColor(QColor colour) {
    fontColor_ = colour;
    appearanceChanged();
    invalidate();
}

void TControl::setColor(QColor colour) {
    color_ = colour;
    appearanceChanged();
    invalidate();
}

void TControl::redraw() {
    invalidate();
    if (widget_) widget_->update();
}

void TControl::invalidate() {
    if (widget_) {
        widget_->update();
        return;
    }
    QWidget* host = nullptr;
    if (TPanel* panel = parentPanel())
        host = panel->widget();
    else if (owner())
        host = owner()->clientWidget();
    if (host) host->update(bounds_);
}

}  // namespace tvl
