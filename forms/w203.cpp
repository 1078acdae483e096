// Window 203, the help of the guided tour: the first-cousin pedigree beside the tour's text.
#include "forms/dialog_controls.h"
#include "forms/startup_pictures.h"
#include "forms/tour_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W203Definition() {
    WindowDefinition window;
    window.id = win::TourHelp;
    window.caption = "W203";
    window.clientWidth = 600;
    window.clientHeight = 264;
    window.controls = {
        Base(),
        Picture(61, 20, 16, 184, 172),
        Memo(41, 224, 16, 356, 196),
        Button(1000, "OK", 492, 224, 88, nullptr, ButtonKind::OK),
    };
    window.onCreate = DrawTourHelpPicture;
    return window;
}

}  // namespace tvl
