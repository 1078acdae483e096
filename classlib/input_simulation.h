// Synthetic user input delivered through Qt's event path, for tests and scripted runs.
#pragma once

#include <QPoint>

#include "classlib/component.h"

namespace tvl {

enum class MouseAction { Press, Release, DoubleClick, Move };
enum class KeyCode { Enter, Escape, Tab, Down };

// A mouse event at a point of the form's client area, delivered to the widget there.
void SendMouse(TForm& form, MouseAction action, QPoint client,
               MouseButton button = MouseButton::Left);
// Press and release at a point.
void SendClick(TForm& form, QPoint client, MouseButton button = MouseButton::Left);
// A key press and release to the form's focused widget (or the form).
void SendKey(TForm& form, KeyCode key);
// Asks the form to close, as its close box does.
void SendClose(TForm& form);

}  // namespace tvl
