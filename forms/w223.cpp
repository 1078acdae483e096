// Window 223, a question with OK and Cancel.
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Gives a window with one uncaptioned label for the question and two buttons without click
// handlers. The answers are told apart by ButtonKind and by the tags 1000 and 990.
WindowDefinition W223Definition() {
    WindowDefinition window;
    window.id = win::Question;
    window.caption = "W223";
    window.clientWidth = 420;
    window.clientHeight = 150;
    window.controls = {
        Base(),
        Label(40, 20, 16, 380, 72),
        Button(1000, "OK", 216, 106, 88, nullptr, ButtonKind::OK),
        Button(990, "Cancel", 312, 106, 88, nullptr, ButtonKind::Cancel),
    };
    return window;
}

}  // namespace tvl
