// A form: component list, geometry, modal run, floating mode and overlay.
#include "classlib/form.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>

#include "classlib/application.h"
#include "classlib/form_widgets.h"
#include "classlib/graphic_controls.h"
#include "classlib/menu.h"
#include "classlib/seams.h"

namespace tvl {

namespace {

// Raises a window above its siblings; the offscreen platform has no stacking to change.
void RaiseWindow(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
}

}  // namespace

TForm::TForm(int tag) : tag_(tag) {
    widget_ = new FormWidget(this);
    widget_->resize(320, 240);
    TApplication::instance().addForm(this);
}

TForm::~TForm() {
    if (modalLoop_) modalLoop_->quit();
    delete widget_.data();
}

std::string TForm::title() const {
    return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

void TForm::setTitle(const std::string& title) {
    if (widget_) widget_->setWindowTitle(QString::fromStdString(title));
}

// ---- component list ----

TComponent* TForm::component(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)];
}

int TForm::indexOf(const TComponent* component) const {
    if (!component) return -1;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i] == component) return static_cast<int>(i);
    return -1;
}

void TForm::addComponent(TComponent* component) {
    components_.emplace_back(component);
}

void TForm::releaseComponent(TComponent* component) {
    const int index = indexOf(component);
    if (index < 0) return;
    components_.erase(components_.begin() + index);
    if (auto* control = qobject_cast<TControl*>(component)) control->hide();
    if (auto* item = qobject_cast<TMenuItem*>(component)) item->setVisible(false);
    component->deleteLater();
}

std::vector<TControl*> TForm::windowlessIn(const TPanel* container) const {
    std::vector<TControl*> controls;
    for (const auto& component : components_) {
        auto* control = qobject_cast<TControl*>(component.data());
        if (control && !control->windowed() && control->parentPanel() == container)
            controls.push_back(control);
    }
    return controls;
}

FormWidget* TForm::formWidget() const {
    return widget_;
}
QWidget* TForm::clientWidget() const {
    return widget_ ? widget_->surface() : nullptr;
}

// ---- geometry ----

int TForm::left() const {
    return widget_ ? frameRect().x() : 0;
}
int TForm::top() const {
    return widget_ ? frameRect().y() : 0;
}
int TForm::width() const {
    return widget_ ? frameRect().width() : 0;
}
int TForm::height() const {
    return widget_ ? frameRect().height() : 0;
}

void TForm::setLeft(int left) {
    if (!widget_) return;
    placed_ = true;
    moveFrameTo(QPoint(left, frameRect().y()));
}

void TForm::setTop(int top) {
    if (!widget_) return;
    placed_ = true;
    moveFrameTo(QPoint(frameRect().x(), top));
}

// A window manager that frames windows takes the frame away when a window is hidden; Qt then
// no longer knows the frame, and move() places the client area where the frame was asked for:
// a title bar too high once the window shows again. So the frame is kept as the window hides,
// and a hidden window whose frame is known (kept, or taken from the shown windows) is placed by
// its client area inside that frame.
QRect TForm::frameRect() const {
    if (!widget_->isVisible() && !keptFrame_.isNull())
        return QRect(keptCorner_, widget_->size().grownBy(keptFrame_));
    return widget_->geometry().marginsAdded(frameMargins());
}

// The frame that the window manager drew round the shown window.
QMargins TForm::ownFrame() const {
    const Seams& seams = TestSeams();
    if (seams.windowManagerFrame && widget_->isVisible()) {
        if (seams.frameNotReported && seams.frameNotReported(tag())) return QMargins();
        return *seams.windowManagerFrame;
    }
    const QRect frame = widget_->frameGeometry(), client = widget_->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Window managers frame the windows of one kind alike: the frame of a shown window of this
// one's kind, else the main window's.
QMargins TForm::borrowedFrame() const {
    const Qt::WindowType kind = widget_->windowType();
    TForm* main = TApplication::instance().mainForm();
    QMargins fromMain;
    for (TForm* form : TApplication::instance().forms()) {
        if (form == this || !form->visible()) continue;
        const QMargins frame = form->ownFrame();
        if (frame.isNull()) continue;
        if (form->widget_->windowType() == kind) return frame;
        if (form == main) fromMain = frame;
    }
    return fromMain;
}

// A window just shown has no frame yet until the window manager says what it drew: until then
// it counts the frame it is expected to get, as a window not shown yet does.
QMargins TForm::frameMargins() const {
    if (!widget_) return QMargins();
    if (widget_->isVisible())
        if (const QMargins own = ownFrame(); !own.isNull()) return own;
    return keptFrame_.isNull() ? borrowedFrame() : keptFrame_;
}

void TForm::moveFrameTo(QPoint corner) {
    const QMargins frame = frameMargins();
    const bool seamed = TestSeams().windowManagerFrame.has_value();
    // Qt moves a shown window by the frame it knows; a seam's frame, or one that is only
    // expected, is not Qt's: the window is then moved by its client area.
    const bool framedByQt = widget_->isVisible() && !seamed && !ownFrame().isNull();
    if (framedByQt || frame.isNull()) {
        widget_->move(corner);
        return;
    }
    if (!keptFrame_.isNull()) keptCorner_ = corner;
    const QPoint client = corner + QPoint(frame.left(), frame.top());
    widget_->setGeometry(QRect(client, widget_->size()));
}

void TForm::keepFrame() {
    if (!widget_ || !widget_->isVisible()) return;
    const QMargins margins = ownFrame();
    if (margins.isNull()) return;
    keptFrame_ = margins;
    keptCorner_ = frameRect().topLeft();
}

// The outer size includes the frame: the window's own, or the one it is expected to get.
void TForm::setOuterSize(int width, int height) {
    if (!widget_) return;
    const QSize frame = frameRect().size() - widget_->size();
    resizeWidget(QSize(std::max(0, width - frame.width()), std::max(0, height - frame.height())));
}

int TForm::clientWidth() const {
    return widget_ ? widget_->surface()->width() : 0;
}
int TForm::clientHeight() const {
    return widget_ ? widget_->surface()->height() : 0;
}

void TForm::setClientSize(int width, int height) {
    if (!widget_) return;
    resizeWidget(QSize(width, height + widget_->menuBarHeight()));
    widget_->layoutParts();
}

void TForm::setMinimumClientSize(int width, int height) {
    if (widget_) widget_->setMinimumSize(width, height + widget_->menuBarHeight());
}

// A window with a fixed layout keeps its size: window managers offer no maximize for a window
// that cannot be resized, which would otherwise leave its layout in a corner of the screen.
void TForm::fixSize() {
    sizeFixed_ = true;
    widget_->setFixedSize(widget_->size());
}

void TForm::resizeWidget(QSize size) {
    if (sizeFixed_)
        widget_->setFixedSize(size);
    else
        widget_->resize(size);
}

QPoint TForm::clientToGlobal(QPoint client) const {
    return widget_ ? widget_->surface()->mapToGlobal(client) : client;
}

QPoint TForm::globalToClient(QPoint global) const {
    return widget_ ? widget_->surface()->mapFromGlobal(global) : global;
}

// ---- visibility ----

bool TForm::visible() const {
    return widget_ && widget_->isVisible();
}

void TForm::show() {
    if (!widget_) return;
    if (!widget_->isVisible()) {
        invalidate(true);
        centreUnplacedDialog();
    }
    widget_->show();
    RaiseWindow(widget_);
}

void TForm::hide() {
    keepFrame();
    if (widget_) widget_->hide();
}

void TForm::raise() {
    if (widget_) RaiseWindow(widget_);
}

void TForm::activate() {
    if (!widget_) return;
    RaiseWindow(widget_);
    widget_->activateWindow();
}

void TForm::setFloating(bool on) {
    if (!widget_ || floating_ == on) return;
    floating_ = on;
    const bool wasVisible = widget_->isVisible();
    const QPoint position = widget_->pos();
    TForm* main = TApplication::instance().mainForm();
    QWidget* parent = (on && main && main != this) ? main->formWidget() : nullptr;
    Qt::WindowFlags flags = on ? Qt::Tool : Qt::Window;
    if (on && !parent) flags |= Qt::WindowStaysOnTopHint;
    // A floating window without a close box keeps its title bar for moving it but gets no
    // minimize, maximize or close button: minimizing a tool window hides the whole program
    // under some window managers, and maximizing one covers the main window.
    const bool noButtons = on && !closeBox_;
    if (noButtons) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    widget_->setParent(parent, flags);
    // Its size is fixed as well: window managers that ignore the button hints still offer no
    // maximize for a window that cannot be resized.
    if (noButtons) fixSize();
    widget_->move(position);
    if (wasVisible) widget_->show();
}

void TForm::makeDialog() {
    TForm* main = TApplication::instance().mainForm();
    if (!widget_ || !main || main == this || !main->formWidget()) return;
    dialog_ = true;
    const bool wasVisible = widget_->isVisible();
    const QPoint position = widget_->pos();
    // A title bar without minimize and maximize, with the close button only where the window
    // has a close box; where the window manager offers them anyway, the fixed size takes
    // maximize away and the form widget brings a minimized dialog back.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox_) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    widget_->setParent(main->formWidget(), flags);
    fixSize();
    widget_->move(position);
    if (wasVisible) widget_->show();
}

// The frame's centre over the main window's, kept on the screen that shows the main window.
// Before its first showing the window has no frame yet; the frame that the shown windows have
// stands in for it, so that the frame that comes stands centred. The place is then kept for
// later showings.
void TForm::centreUnplacedDialog() {
    TForm* main = TApplication::instance().mainForm();
    if (!dialog_ || placed_ || !widget_ || !main || !main->formWidget()) return;
    const QRect over = main->frameRect();
    QRect frame = frameRect();
    frame.moveCenter(over.center());
    if (QScreen* screen = main->formWidget()->screen()) {
        const QRect usable = screen->availableGeometry();
        frame.moveLeft(
            std::max(usable.left(), std::min(frame.left(), usable.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(usable.top(), std::min(frame.top(), usable.bottom() - frame.height() + 1)));
    }
    moveFrameTo(frame.topLeft());
    placed_ = true;
}

// ---- modal run ----

// A form already in a modal run is not run a second time from inside it: the inner call
// gives Cancel at once and the outer run goes on.
int TForm::showModal() {
    if (!widget_ || inModalRun_) return mrCancel;
    QPointer<TForm> self(this);
    modalResult_ = mrNone;
    inModalRun_ = true;
    if (!widget_->isVisible()) centreUnplacedDialog();
    if (auto& responder = TestSeams().modalResponder) {
        int result = responder(*this);
        if (!self) return result ? result : mrCancel;
        if (result == mrNone) result = modalResult_;
        if (result == mrNone) result = mrCancel;
        modalResult_ = result;
        inModalRun_ = false;
        return result;
    }
    widget_->setWindowModality(Qt::ApplicationModal);
    widget_->show();
    RaiseWindow(widget_);
    widget_->activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    while (self && modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
    if (!self) return mrCancel;
    modalLoop_ = nullptr;
    inModalRun_ = false;
    if (widget_) {
        keepFrame();
        widget_->hide();
        widget_->setWindowModality(Qt::NonModal);
    }
    return modalResult_;
}

void TForm::setModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ && result != mrNone) modalLoop_->quit();
}

// A window defined without a close box is not closed from outside (the window manager's
// close or its keys), whether it runs modally or floats beside the main window.
void TForm::closeRequested() {
    if (!closeBox_) return;
    if (inModalRun_) {
        setModalResult(mrCancel);
        return;
    }
    if (onClose) {
        onClose(this);
        return;
    }
    hide();
}

// ---- appearance ----

void TForm::setColor(QColor colour) {
    color_ = colour;
    invalidate();
}

void TForm::setFont(const FontSpec& font) {
    font_ = font;
}

void TForm::setIcon(const std::vector<QImage>& pictures) {
    QIcon icon;
    icon_ = QImage();
    for (const QImage& picture : pictures) {
        if (picture.isNull()) continue;
        icon.addPixmap(QPixmap::fromImage(picture));
        if (picture.width() > icon_.width()) icon_ = picture;
    }
    if (widget_) widget_->setWindowIcon(icon);
}

TMainMenu* TForm::menu() const {
    return menu_;
}

TMainMenu* TForm::createMenu() {
    if (!menu_) menu_ = new TMainMenu(this);
    return menu_;
}

// ---- painting ----

void TForm::invalidate(bool repaintPaintBoxes) {
    if (repaintPaintBoxes) {
        for (const auto& component : components_)
            if (auto* box = qobject_cast<TPaintBox*>(component.data())) box->redraw();
    }
    if (widget_) widget_->surface()->update();
}

// Pending paint handlers run here, not only from a paint event, so that the result does
// not depend on when the window system exposes the window.
void TForm::updateNow() {
    if (!widget_ || !widget_->isVisible()) return;
    for (int i = 0; i < componentCount(); ++i) {
        auto* box = qobject_cast<TPaintBox*>(component(i));
        if (box && box->repaintPending() && box->showing()) box->runPaint();
    }
    if (widget_) widget_->surface()->repaint();
}

QImage& TForm::overlay() {
    const QSize size(clientWidth(), clientHeight());
    if (overlay_.size() != size && size.width() > 0 && size.height() > 0) {
        QImage resized(size, QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        if (!overlay_.isNull()) {
            QPainter painter(&resized);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, overlay_);
        }
        overlay_ = resized;
    }
    return overlay_;
}

void TForm::overlayChanged(const QRect& area, bool opaque) {
    const QRect touched = area.normalized() & overlay_.rect();
    if (touched.isEmpty()) return;
    overlayUsed_ |= touched;
    if (opaque) overlayOpaque_ |= touched;
    overlayPending_ |= touched;
    if (widget_) widget_->surface()->update(overlayPending_);
}

void TForm::overlayChanged() {
    overlayChanged(overlay_.rect());
}

void TForm::clearOverlay() {
    if (overlay_.isNull()) return;
    if (widget_ && !overlayUsed_.isEmpty()) widget_->surface()->update(overlayUsed_);
    overlay_ = QImage();
    overlayUsed_ = QRect();
    overlayPending_ = QRect();
    overlayOpaque_ = QRegion();
}

QRegion TForm::belowOverlay(const QRegion& region) const {
    return overlayOpaque_.isEmpty() ? region : region - overlayOpaque_;
}

void TForm::paintOverlay(QPainter& painter, const QRegion& region) const {
    overlayPending_ = QRect();
    if (overlay_.isNull() || overlayUsed_.isEmpty()) return;
    for (const QRect& part : region& overlayUsed_)
        painter.drawImage(part.topLeft(), overlay_, part);
}

QImage TForm::grabClient() {
    if (!widget_) return {};
    widget_->layoutParts();
    return widget_->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace tvl
