// Window 335, the question whether to go on with an inbred member of a pair.
#include "forms/dialog_controls.h"
#include "forms/study_windows.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W335Definition() {
    WindowDefinition window;
    window.id = win::CoancestryQuestion;
    window.caption = "W335";
    window.clientWidth = 440;
    window.clientHeight = 200;
    // Only the two buttons answer the question: closing gives no answer to go on with.
    window.closeBox = false;
    window.controls = {
        Base(),
        Memo(40, 20, 16, 400, 120),
        Button(990, "Continue", 236, 156, 88, DialogClick),
        Button(1000, "Go back", 332, 156, 88, DialogClick),
    };
    return window;
}

}  // namespace tvl
