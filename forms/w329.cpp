// Window 329, the tour bar: the relationship to study now, and the tour's buttons.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/tour_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W329Definition() {
    WindowDefinition window;
    window.id = win::TourBar;
    window.caption = "W329";
    window.clientWidth = 300;
    window.clientHeight = 86;
    // The tour ends through Leave or with its study, never by closing its bar.
    window.closeBox = false;
    window.controls = {
        Base(),
        Label(444, 8, 6, 284, 16),
        Label(442, 8, 22, 284, 20, "", kHeadingFont),
        Button(441, "?", 8, 50, 32, w329::C1_Click),
        Button(445, "Back", 46, 50, 72, w329::C3_BackClick),
        Button(447, "Next", 122, 50, 72, w329::C4_NextClick),
        Button(446, "Leave", 220, 50, 72, w329::C5_LeaveClick),
    };
    return window;
}

}  // namespace tvl
