// Synthetic user input delivered through Qt's event path.
#include "classlib/input_simulation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "classlib/form.h"
#include "classlib/form_widgets.h"

namespace tvl {

namespace {

// Turns a form plus a simple action or key into Qt events and delivers them with sendEvent, so the
// receiver's handlers have run by the time a function returns. The mouse path looks up the widget
// under a client-area point, the key path takes the focused widget of the form's own window, and
// the close path addresses the window itself. A form whose widget is null gets no event.
int QtKey(KeyCode key) {
    switch (key) {
        case KeyCode::Enter:
            return Qt::Key_Return;
        case KeyCode::Escape:
            return Qt::Key_Escape;
        case KeyCode::Tab:
            return Qt::Key_Tab;
        case KeyCode::Down:
            return Qt::Key_Down;
    }
    return 0;
}

Qt::MouseButton QtButton(MouseButton button) {
    switch (button) {
        case MouseButton::Right:
            return Qt::RightButton;
        case MouseButton::Middle:
            return Qt::MiddleButton;
        default:
            return Qt::LeftButton;
    }
}

}  // namespace

void SendMouse(TForm& form, MouseAction action, QPoint client, MouseButton button) {
    QWidget* surface = form.clientWidget();
    if (!surface) return;
    QWidget* target = surface->childAt(client);
    if (!target) target = surface;
    // Qt expects the position in the receiver's own coordinates: for a child placed at (10, 20),
    // the client point (15, 28) becomes (5, 8).
    const QPoint local = target->mapFrom(surface, client);
    const QPoint global = surface->mapToGlobal(client);
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton which = QtButton(button);
    Qt::MouseButtons held = which;
    switch (action) {
        case MouseAction::Press:
            type = QEvent::MouseButtonPress;
            break;
        case MouseAction::Release:
            type = QEvent::MouseButtonRelease;
            // The held buttons are the state after the event, so a release leaves none, while a
            // press includes its own button.
            held = Qt::NoButton;
            break;
        case MouseAction::DoubleClick:
            type = QEvent::MouseButtonDblClick;
            break;
        case MouseAction::Move:
            // A move is sent as a hover, not a drag, whatever button the caller passes.
            which = Qt::NoButton;
            held = Qt::NoButton;
            break;
    }
    QMouseEvent event(type, QPointF(local), QPointF(global), which, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void SendClick(TForm& form, QPoint client, MouseButton button) {
    SendMouse(form, MouseAction::Press, client, button);
    SendMouse(form, MouseAction::Release, client, button);
}

void SendKey(TForm& form, KeyCode key) {
    QWidget* window = form.formWidget();
    if (!window) return;
    QWidget* target = QApplication::focusWidget();
    // A focused widget of another window must not get this form's key, so the form's window takes
    // it instead.
    if (!target || target->window() != window) target = window;
    const int code = QtKey(key);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void SendClose(TForm& form) {
    if (QWidget* window = form.formWidget()) {
        QCloseEvent event;
        QApplication::sendEvent(window, &event);
    }
}

}  // namespace tvl
