// Window 332, the help on entering the simulation answers, with "Show identicals".
#include "app/window_handlers.h"
#include "forms/answer_windows.h"
#include "forms/dialog_controls.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W332Definition() {
    WindowDefinition window;
    window.id = win::AnswerHelp;
    window.caption = "W332";
    window.clientWidth = 460;
    window.clientHeight = 276;
    window.controls = {
        Base(),
        Memo(40, 20, 16, 420, 204),
        Button(890, "Show identicals", 196, 236, 136, w332::C3_ShowidenticalsClick),
        Button(1000, "OK", 352, 236, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
