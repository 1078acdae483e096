// Window 225: the drawn pedigree has no lines of descent; edit it further or discard it.
#include "forms/dialog_controls.h"
#include "forms/editor_windows.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Discarding loses the student's drawing, so only the Discard button does it: there is no
// close box, and Escape ends nothing.
WindowDefinition W225Definition() {
    WindowDefinition window;
    window.id = win::UnlinkedPedigree;
    window.caption = "W225";
    window.clientWidth = 420;
    window.clientHeight = 180;
    window.closeBox = false;
    window.controls = {
        Base(),
        Memo(40, 16, 16, 388, 104),
        Button(1000, "Edit", 216, 136, 88, nullptr, ButtonKind::OK),
        Button(991, "Discard", 316, 136, 88, DialogClick),
    };
    return window;
}

}  // namespace tvl
