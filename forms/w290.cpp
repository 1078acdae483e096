// Window 290: the editor refuses a line to an individual that already has a parent of that sex.
#include "forms/dialog_controls.h"
#include "forms/editor_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W290Definition() {
    WindowDefinition window;
    window.id = win::RefusedLine;
    window.caption = "W290";
    window.clientWidth = 360;
    window.clientHeight = 110;
    window.controls = {
        Base(),
        Label(41, 16, 16, 328, 40),
        Button(1000, "OK", 256, 68, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
