// Two information windows of the Information menu: the program description and the
// representing of pedigrees.
#include "app/information_windows.h"

#include "app/representing_pictures.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/window_ids.h"

namespace tvl {

// Fills and runs two modal information windows, each opened hidden by its negated number and
// released by RunModalAndRelease, so neither outlives its call.
void ShowProgramDescription() {
    ToolboxCall(tbOpenWindow, -win::ProgramDescription, 0);
    SetItemText(win::ProgramDescription, 40, 1001);
    RunModalAndRelease(win::ProgramDescription);
}

void ShowRepresentingPedigrees() {
    ToolboxCall(tbOpenWindow, -win::RepresentingPedigrees, 0);
    SetItemText(win::RepresentingPedigrees, 60, 461);
    SetItemIndString(260, 1, win::RepresentingPedigrees, 41);
    SetItemIndString(260, 2, win::RepresentingPedigrees, 42);
    SetItemIndString(260, 3, win::RepresentingPedigrees, 43);
    HideItem(win::RepresentingPedigrees, 41);
    // The pictures have to be drawn before the modal run, which returns only when the user is done
    // with the window.
    DrawRepresentingPictures();
    RunModalAndRelease(win::RepresentingPedigrees);
}

}  // namespace tvl
