// Window 399, a message window that shows one TEXT.
#include "forms/dialog_controls.h"
#include "forms/notice_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Describes a small dialog with a memo, tag 40, which gets no text here, and an OK button that has
// no click handler and relies on its kind.
WindowDefinition W399Definition() {
    WindowDefinition window;
    window.id = win::Message;
    window.caption = "W399";
    window.clientWidth = 440;
    window.clientHeight = 200;
    window.controls = {
        Base(),
        Memo(40, 20, 16, 400, 120),
        Button(1000, "OK", 332, 156, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
