// Window 400, the introduction to a gene-sharing study with the way into the tutorial.
#include "forms/dialog_controls.h"
#include "forms/sharing_tutorial_windows.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace w400 {
void C744_MeasuringgenesharingClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w400

// The window is 454 x 273 pixels with its frame.
WindowDefinition W400Definition() {
    WindowDefinition window;
    window.id = win::SharingIntroduction;
    window.caption = "W400";
    window.clientWidth = 446;
    window.clientHeight = 243;
    window.controls = {
        Base(),
        Label(41, 16, 12, 414, 24, "", kHeadingFont),
        Memo(40, 16, 44, 414, 146),
        Button(744, "Measuring gene sharing", 16, 204, 180, w400::C744_MeasuringgenesharingClick),
        Button(1000, "OK", 342, 204, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
