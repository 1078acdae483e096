// Two information windows of the Information menu: the program description and the
// representing of pedigrees.
#include "app/information_windows.h"

#include "app/representing_pictures.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"

namespace tvl {

void ShowProgramDescription() {
    ToolboxCall(tbOpenWindow, -230, 0);
    SetItemText(230, 40, 1001);
    RunModalAndRelease(230);
}

void ShowRepresentingPedigrees() {
    ToolboxCall(tbOpenWindow, -260, 0);
    SetItemText(260, 60, 461);
    SetItemIndString(260, 1, 260, 41);
    SetItemIndString(260, 2, 260, 42);
    SetItemIndString(260, 3, 260, 43);
    HideItem(260, 41);
    DrawRepresentingPictures();
    RunModalAndRelease(260);
}

}  // namespace tvl
