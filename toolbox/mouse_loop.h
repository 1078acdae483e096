// Polled mouse loops: their turn and end condition, and lines and frames drawn over the window.
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"

namespace tvl {

// ---- the loop ----

// From here until EndMouseLoop, menu choices and keys are ignored; mouse events still arrive.
void BeginMouseLoop();
void EndMouseLoop();
// The loop goes on while MouseIsDown is set and a mouse button is physically down, so a
// release that reached no mouse-up handler cannot keep it running.
bool MouseLoopGoesOn();
// Lets the class library handle pending messages (waiting a little for them).
void LetMessagesRun();

// The main window's client area in its own coordinates: (0, 0, client width, client height).
Rect MainClientArea();

// ---- drawing over the main window (client coordinates), on the layer of CopyBits ----

// A line of the pen width, black or white.
void SketchLine(Point from, Point to, std::int32_t penWidth, bool black);
// The frame of r (an oval when oval is set) of the pen width inside r, black or white.
void SketchFrame(const Rect& r, bool oval, std::int32_t penWidth, bool black);

}  // namespace tvl
