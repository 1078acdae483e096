// Window 798, the notice that large fonts are selected.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Without a close box the user answers through the buttons, Close with tag 1000 or Ignore with tag
// 990.
WindowDefinition W798Definition() {
    WindowDefinition window;
    window.id = win::LargeFonts;
    window.caption = "W798";
    window.clientWidth = 480;
    window.clientHeight = 334;
    window.closeBox = false;
    ControlDefinition notice = Memo(41, 20, 16, 440, 260);
    // The colour must be set before the list below, which takes a copy of the notice; a later
    // change would not reach the window.
    notice.fontColor = Qt::red;
    window.controls = {
        Base(),
        notice,
        BitButton(1000, "&Close", 276, 290, 88, w798::BitBtn1Click, ButtonKind::Cancel),
        BitButton(990, "Ignore", 372, 290, 88, w798::BitBtn2Click),
    };
    return window;
}

}  // namespace tvl
