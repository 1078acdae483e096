// Where the program's windows stand, read from the real windows: the usable screen beside the
// main window, the main window's place on the screen and each window's frame.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolbox/window_placement.h"

namespace tvl {

// Where windows placed beside window owner (the main window) may stand: the screen, and
// owner's client area on it below its menu bar. With owner missing, the whole screen.
UsableScreen ScreenBeside(std::int32_t owner);
// The same beside the main window.
UsableScreen ScreenBesideMainWindow();

// The main window's frame on the screen, with the part past the screen's edges cut off.
Rect MainWindowOnScreen();

// The window's frame on the screen: its own once it shows; for a window not shown yet, the
// frame that the window manager gives the program's shown windows, and room for a frame where
// none is known. Empty where there is no such window.
Rect FrameOf(std::int32_t window);
// The frames of those of the windows that are open (placed windows are open before they show),
// or of those that show.
std::vector<Rect> OpenFrames(std::initializer_list<std::int32_t> windows);
std::vector<Rect> ShownFrames(std::initializer_list<std::int32_t> windows);

// Puts the frame of window id at the top-left corner of window owner's client area, below
// its menu bar, kept on the screen; nothing when either window is missing.
void PlaceAtClientCorner(std::int32_t id, std::int32_t owner);

}  // namespace tvl
