// Window 300, the pedigree chooser with the simulation list and the calculation list.
#include "app/startup.h"
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"

namespace tvl {

using namespace dialog;

WindowDefinition W300Definition() {
    WindowDefinition window;
    window.id = 300;
    window.caption = "W300";
    window.clientWidth = 440;
    window.clientHeight = 290;
    window.closeBox = false;
    ControlDefinition calculation = List(50, 20, 146, 260, 124);
    calculation.onClick = C2_ListClick;
    calculation.onDblClick = C2_ListDblClick;
    calculation.mayOverlap = {49};
    ControlDefinition simulation = List(49, 20, 146, 260, 124);
    simulation.onClick = C3_ListClick;
    simulation.onDblClick = C3_ListDblClick;
    ControlDefinition cancel =
        BitButton(990, "Cancel", 300, 186, 120, w300::C990_CancelClick, ButtonKind::Cancel);
    cancel.mayOverlap = {980};
    window.controls = {
        Base(),
        Memo(40, 20, 12, 400, 52),
        Memo(41, 20, 74, 400, 60),
        calculation,
        simulation,
        Button(1000, "OK", 300, 146, 120, nullptr, ButtonKind::OK),
        cancel,
        BitButton(980, "Back", 300, 186, 120, w300::C980_BackClick),
        Button(970, "About pedigrees", 300, 242, 120, w300::C970_AboutpedigreesClick),
    };
    window.onCreate = FormCreate;
    return window;
}

}  // namespace tvl
