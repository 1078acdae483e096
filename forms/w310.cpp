// Window 310, the context help: a help text, the chromosome-model switch and the colour legend.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/help_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W310Definition() {
    WindowDefinition window;
    window.id = win::ContextHelp;
    window.caption = "W310";
    window.clientWidth = 460;
    window.clientHeight = 300;
    // Offered only before the first founder set is filled; the program gives its caption.
    ControlDefinition modelSwitch = Button(890, "", 20, 256, 140, w310::C3_SInglechromosomeClick);
    modelSwitch.visible = false;
    window.controls = {
        Base(),
        Memo(40, 20, 16, 420, 224),
        modelSwitch,
        Button(870, "Colours?", 176, 256, 88, w310::C4_ColoursClick),
        Button(1000, "OK", 352, 256, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
