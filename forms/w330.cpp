// Window 330, the offer of the guided tour through relationships.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/tour_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Offers a choice between two buttons under a memo that gets no text here. Guide runs its own
// handler, whereas Cancel has none and works through its ButtonKind.
WindowDefinition W330Definition() {
    WindowDefinition window;
    window.id = win::TourOffer;
    window.caption = "W330";
    window.clientWidth = 480;
    window.clientHeight = 300;
    window.controls = {
        Base(),
        Memo(40, 20, 16, 440, 228),
        BitButton(980, "Guide", 276, 260, 88, w330::C2_GuideClick),
        BitButton(990, "Cancel", 372, 260, 88, nullptr, ButtonKind::Cancel),
    };
    return window;
}

}  // namespace tvl
