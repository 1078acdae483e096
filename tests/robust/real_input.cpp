// Input entered through Qt's window-system interface, as a device's events are.
#include "real_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Qt Gui's own entry points for input from outside (the ones its test library uses): the
// event goes through QGuiApplication as a window-system event and is delivered at once.
void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                         Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                         Qt::KeyboardModifiers mods, int timestamp);
void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                       const QString& text, bool autorep, ushort count);

namespace tvl::robust {

namespace {

// Null for a hidden window or one without a native handle yet; the Real functions then drop the
// event without a word.
QWindow* HandleOf(QWidget* window) {
    if (!window || !window->isVisible()) return nullptr;
    return window->windowHandle();
}

// A count rather than a flag: events run inside TurnTo may call it again, and the inner return
// must not clear the outer one.
int turning = 0;

QWidget* WidgetOf(QWindow* handle) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == handle) return widget;
    return nullptr;
}

}  // namespace

// A popup comes first, then an application's modal window, then the window asked for. If the modal
// handle belongs to no top-level widget, the result is null.
QWidget* TurnTo(QWidget* window) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWindow* modal = QGuiApplication::modalWindow();
        modal && window && modal != window->windowHandle())
        window = WidgetOf(modal);
    if (!window || !window->isVisible()) return nullptr;
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        ++turning;
        // Activation reaches the widgets as events, so they run here, before the caller sends any
        // keys.
        QCoreApplication::processEvents();
        --turning;
    }
    return window;
}

bool Turning() {
    return turning > 0;
}

void RealMouse(QWidget* window, QPoint local, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons held, int time) {
    QWindow* handle = HandleOf(window);
    if (!handle) return;
    // Derived from the same local point, so both positions of the event agree.
    const QPointF global = window->mapToGlobal(QPointF(local));
    qt_handleMouseEvent(handle, QPointF(local), global, held, button, type, Qt::NoModifier, time);
}

void RealKey(QWidget* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text) {
    QWindow* handle = HandleOf(window);
    if (!handle) return;
    // Not an auto-repeat, and a count of one key.
    qt_handleKeyEvent(handle, type, key, modifiers, text, false, 1);
}

void RealClose(QWidget* window) {
    // Closing through the handle sends the widget a close event, which it may refuse.
    if (QWindow* handle = HandleOf(window)) handle->close();
}

}  // namespace tvl::robust
