// Input and time over the class library's seams: pointer, clock, Delay, keys, colour dialog, exit.
#include "toolbox/time_input.h"

#include <Qt>

#include "classlib/application.h"
#include "classlib/dialogs.h"
#include "classlib/form.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

Rect ScreenBounds;
KeyMapType KeyMap;
std::int32_t FinalTicks = 0;

// ---- mouse ----

void GetMouse(Point& p) {
    const QPoint global = TApplication::instance().pointer().globalPosition;
    TForm* window = CurrentWindow;
    const QPoint client = window ? window->globalToClient(global) : global;
    p = Point{client.x(), client.y()};
}

void GetMousePoint(Point& p) {
    GetMouse(p);
}

bool MouseButtonDown() {
    return TApplication::instance().pointer().buttonDown;
}

// ---- time ----

std::int32_t TickCount() {
    const std::uint64_t ms = TApplication::instance().milliseconds();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms * 60 / 1000));
}

// Waiting on messages instead of spinning keeps the windows painted without using a core;
// the input block drops clicks and keys meanwhile, as the busy wait took none.
void Delay(std::int32_t ticks, std::int32_t& final) {
    TApplication& app = TApplication::instance();
    const std::uint32_t start = app.milliseconds();
    if (ticks >= 0) {
        const std::uint32_t wait = 16u * static_cast<std::uint32_t>(ticks);
        const bool virtualClock = static_cast<bool>(TestSeams().clock);
        InputBlock noInput;
        for (std::uint32_t elapsed = 0; elapsed <= wait; elapsed = app.milliseconds() - start)
            app.waitForMessages(virtualClock ? 0 : static_cast<int>(wait - elapsed + 1));
    }
    final = static_cast<std::int32_t>(app.milliseconds());
}

// ---- keys ----

namespace {

// Qt's key for a virtual-key code; 0 for codes the program's keyboard has no key for.
int QtKeyOf(int code) {
    if ((code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5A) || code == 0x20)
        return code;  // digits, letters and the space bar share their codes with Qt
    if (code >= 0x70 && code <= 0x7B) return Qt::Key_F1 + (code - 0x70);
    switch (code) {
        case 0x08:
            return Qt::Key_Backspace;
        case 0x09:
            return Qt::Key_Tab;
        case 0x0D:
            return Qt::Key_Return;
        case 0x10:
            return Qt::Key_Shift;
        case 0x11:
            return Qt::Key_Control;
        case 0x12:
            return Qt::Key_Alt;
        case 0x1B:
            return Qt::Key_Escape;
        case 0x21:
            return Qt::Key_PageUp;
        case 0x22:
            return Qt::Key_PageDown;
        case 0x23:
            return Qt::Key_End;
        case 0x24:
            return Qt::Key_Home;
        case 0x25:
            return Qt::Key_Left;
        case 0x26:
            return Qt::Key_Up;
        case 0x27:
            return Qt::Key_Right;
        case 0x28:
            return Qt::Key_Down;
        case 0x2D:
            return Qt::Key_Insert;
        case 0x2E:
            return Qt::Key_Delete;
        default:
            return 0;
    }
}

}  // namespace

void GetKeys(KeyMapType& keys) {
    const TApplication& app = TApplication::instance();
    for (int code = 1; code <= 128; ++code) {
        const int key = QtKeyOf(code);
        keys[code] = key != 0 && app.keyDown(key) ? 1 : 0;
    }
}

// ---- colour dialog and exit ----

bool GetColor(Point, const std::string&, const RGBColor&, RGBColor& chosen) {
    const std::optional<QColor> colour = RunColourDialog();
    if (!colour) return false;
    chosen = RGBColor{colour->red() * 256, colour->green() * 256, colour->blue() * 256};
    return true;
}

void ExitToShell() {
    TApplication::instance().exitProgram(0);
}

void DrawMenuBar() {}
void FlushEvents() {}

}  // namespace tvl
