// Input and time: the mouse position, the tick clock, Delay, the key map, the colour dialog,
// quitting.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

// (0, 0, screen width, screen height), set once at start-up.
extern Rect ScreenBounds;

// Byte k is 1 while the key with virtual-key code k is down.
using KeyMapType = Array1<byte, 128>;
extern KeyMapType KeyMap;

// The out argument of Delay: the millisecond clock at the end of the wait. Nobody reads it.
extern std::int32_t FinalTicks;

// The pointer in the client coordinates of CurrentWindow.
void GetMouse(Point& p);
void GetMousePoint(Point& p);
// Whether a mouse button is physically down now (the pointer source's state).
bool MouseButtonDown();

// The millisecond clock in sixtieths of a second, truncated; wraps with the clock.
std::int32_t TickCount();
// Waits until more than 16 x ticks milliseconds have passed (a negative count returns at
// once); final := the millisecond clock then. The windows keep painting, input is dropped.
void Delay(std::int32_t ticks, std::int32_t& final);

void GetKeys(KeyMapType& keys);

// The colour dialog; the position, prompt and start colour are not used (it opens on the
// colour it gave last). Confirmed: chosen := each 8-bit channel x 256, true. Cancelled:
// chosen untouched, false.
bool GetColor(Point where, const std::string& prompt, const RGBColor& start, RGBColor& chosen);

// Ends the program; does not return.
[[noreturn]] void ExitToShell();

void DrawMenuBar();
void FlushEvents();

}  // namespace tvl
