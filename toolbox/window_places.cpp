// Where the program's windows stand, read from the real windows.
#include "toolbox/window_places.h"

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"
#include "toolbox/screen_info.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

// Room for the frame of a window not shown yet where no window shows a frame to go by.
constexpr int kFrameRoomWidth = 8, kFrameRoomHeight = 32;

}  // namespace

UsableScreen ScreenBeside(std::int32_t owner) {
    const Rect screen = ScreenRectangle();
    const TForm* ownerWindow = TApplication::instance().findForm(owner);
    // With the whole screen as the area and the menu bar's top at the screen's top, the areas with
    // and without the menu bar come out the same.
    if (!ownerWindow) return UsableScreen{screen, screen, screen.top};
    const QPoint origin = ownerWindow->clientToGlobal(QPoint(0, 0));
    const Rect area{origin.x(), origin.y(), origin.x() + ownerWindow->clientWidth(),
                    origin.y() + ownerWindow->clientHeight()};
    // The client area starts below the menu bar, so the bar's top is found by going up its height:
    // an area top of 60 and a bar of 20 give 40.
    return UsableScreen{screen, area, area.top - ownerWindow->formWidget()->menuBarHeight()};
}

UsableScreen ScreenBesideMainWindow() {
    return ScreenBeside(ToolboxProgram.MainWindowId);
}

Rect MainWindowOnScreen() {
    Rect main = FrameOf(ToolboxProgram.MainWindowId);
    SectRect(main, ScreenRectangle(), main);
    return main;
}

Rect FrameOf(std::int32_t window) {
    const TForm* form = TApplication::instance().findForm(window);
    if (!form) return Rect{};
    Rect frame{form->left(), form->top(), form->left() + form->width(),
               form->top() + form->height()};
    // Only a hidden window without known margins gets the extra room, and only to the right and
    // below: 300 by 200 at (100, 100) gives the frame 100, 100, 408, 332.
    if (!form->visible() && form->frameMargins().isNull()) {
        frame.right += kFrameRoomWidth;
        frame.bottom += kFrameRoomHeight;
    }
    return frame;
}

// Missing windows are skipped, not entered as empty rectangles, so the result can be shorter than
// the list and its positions need not match.
std::vector<Rect> OpenFrames(std::initializer_list<std::int32_t> windows) {
    std::vector<Rect> frames;
    for (std::int32_t window : windows)
        if (TApplication::instance().findForm(window)) frames.push_back(FrameOf(window));
    return frames;
}

// Hidden windows are left out even when open, so the frame room that FrameOf adds never appears
// here.
std::vector<Rect> ShownFrames(std::initializer_list<std::int32_t> windows) {
    std::vector<Rect> frames;
    for (std::int32_t window : windows) {
        const TForm* form = TApplication::instance().findForm(window);
        if (form && form->visible()) frames.push_back(FrameOf(window));
    }
    return frames;
}

// FrameOf supplies the size, so a window can be placed before it is shown. MoveIntoArea keeps 5
// pixels from the screen's left and top: an owner whose client area starts at x = 0 gets the
// window at x = 5.
void PlaceAtClientCorner(std::int32_t id, std::int32_t owner) {
    TForm* window = TApplication::instance().findForm(id);
    if (!window || !TApplication::instance().findForm(owner)) return;
    const UsableScreen screen = ScreenBeside(owner);
    const Rect frame = FrameOf(id);
    const Point corner = MoveIntoArea(Point{screen.area.left, screen.area.top}, RectWidth(frame),
                                      RectHeight(frame), screen);
    window->setLeft(corner.h);
    window->setTop(corner.v);
}

}  // namespace tvl
