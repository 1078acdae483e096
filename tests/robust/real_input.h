// Input entered where a device's events enter Qt, so that double-clicks, modality, popups,
// focus and the pressed-button state behave as they do for a person at the machine.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>

class QWidget;

namespace tvl::robust {

// What a click-to-focus window manager does as the student turns to a window: the window
// becomes the active one, unless an application-modal window holds the input, which then stays
// active. Returns the window that now takes the keys (nil when none shows).
QWidget* TurnTo(QWidget* window);
// True while TurnTo lets the activation's events run: no input is sent meanwhile.
bool Turning();
// One mouse event at a point of a top-level widget (its own coordinates). `time` is the
// event's time stamp in milliseconds: two presses close in time make a double-click.
void RealMouse(QWidget* window, QPoint local, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons held, int time);
// One key event to the focused part of a top-level widget; shortcuts apply.
void RealKey(QWidget* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text);
// The window's close box.
void RealClose(QWidget* window);

}  // namespace tvl::robust
