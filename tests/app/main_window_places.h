// Places of the main window that a student or a window manager may give it, on screens of two
// sizes, and what of its drawing area the screen then shows.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <ostream>
#include <vector>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/seams.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl::test {

inline QRect ScreenRect() {
    const ScreenInfo screen = TApplication::instance().screen();
    return QRect(0, 0, screen.width, screen.height);
}

// The main window's drawing area on the screen, cut to the screen.
inline QRect VisibleDrawingArea(const TForm& main) {
    return QRect(main.clientToGlobal(QPoint(0, 0)), QSize(main.clientWidth(), main.clientHeight()))
        .intersected(ScreenRect());
}

// The main window, of the usable screen's size or of the size given, with its frame's corner at
// (left, top) on a screen of that size; or, with menuBarBottom set, so low that its menu bar ends
// there.
struct MainWindowPlace {
    const char* name;
    int screenWidth, screenHeight;
    int left, top;
    int menuBarBottom = 0;
    int width = 0, height = 0;  // 0: the usable screen's
};

inline void PrintTo(const MainWindowPlace& place, std::ostream* out) {
    *out << place.name;
}

inline const std::vector<MainWindowPlace>& MainWindowPlaces() {
    static const std::vector<MainWindowPlace> places = {
        {"where the program puts it", 1024, 768, 0, 0},
        {"where the program puts it, large screen", 1280, 1024, 0, 0},
        {"moved right and down", 1280, 1024, 200, 150},
        {"moved right and down, small screen", 1024, 768, 150, 100},
        {"menu bar ending at 600", 1024, 768, 0, 0, 600},
        {"menu bar below the screen", 1024, 768, 0, 0, 800},
        {"low on a large screen", 1280, 1024, 100, 560},
        {"near the right edge", 1280, 1024, 600, 100},
        {"partly past the left edge", 1280, 1024, -150, 100},
        {"past the right edge", 1024, 768, 524, 0},
        {"past the right edge, large screen", 1280, 1024, 780, 0},
        {"low", 1024, 768, 0, 418},
        {"made small", 1024, 768, 150, 100, 0, 640, 480},
        {"made small, large screen", 1280, 1024, 400, 300, 0, 640, 480},
        {"wide screen", 1366, 768, 0, 0},
        {"wide screen, past the right edge", 1366, 768, 866, 0},
        {"wide screen, low", 1366, 768, 171, 300},
        {"wide screen, made small", 1366, 768, 363, 144, 0, 640, 480},
    };
    return places;
}

// The frame that a common window manager draws: 1 pixel at the sides and the bottom, a 20-pixel
// title bar.
inline void FrameWindowsAsAWindowManagerDoes() {
    TestSeams().windowManagerFrame = QMargins(1, 20, 1, 1);
}

// Sets the screen and puts the main window there, framed as a window manager frames it.
// Start-up sizes the main window by the screen, and the simulation lays pedigrees out by that
// size: this comes before a pedigree is set up.
inline void PlaceMainWindow(TForm& main, const MainWindowPlace& place) {
    FrameWindowsAsAWindowManagerDoes();
    TestSeams().screen = ScreenInfo{place.screenWidth, place.screenHeight};
    ToolboxProgram.UsableWidth = std::min(place.screenWidth, 1024);
    ToolboxProgram.UsableHeight = std::min(place.screenHeight, 768);
    ToolboxCall(tbShowWindow, 753);
    ToolboxCall(tbSizeWindow, 753, place.width ? place.width : ToolboxProgram.UsableWidth,
                place.height ? place.height : ToolboxProgram.UsableHeight);
    ToolboxCall(tbMoveWindow, 753, 0, 0, 0);
    const int menuBarBelowTop = main.clientToGlobal(QPoint(0, 0)).y() - main.top();
    const int top = place.menuBarBottom ? place.menuBarBottom - menuBarBelowTop : place.top;
    ToolboxCall(tbMoveWindow, 753, 0, top, place.left);
}

}  // namespace tvl::test
