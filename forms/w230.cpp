// Window 230, the program description.
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Reserves nearly the whole window for memo 40, which gets no text here, and puts an OK button
// without a handler 16 pixels below it.
WindowDefinition W230Definition() {
    WindowDefinition window;
    window.id = win::ProgramDescription;
    window.caption = "W230";
    window.clientWidth = 600;
    window.clientHeight = 460;
    window.controls = {
        Base(),
        Memo(40, 20, 16, 560, 384),
        Button(1000, "OK", 492, 416, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
