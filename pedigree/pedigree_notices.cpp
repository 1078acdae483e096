// The pedigree's two notices: the limits of a large pedigree and the mode information.
#include "pedigree/pedigree_notices.h"

#include <cstdint>

#include "pedigree/pedigree_analysis.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// Two modal notices that share one memo item number for their main text. Each opens its window,
// fills in texts and items, and only then calls RunModalAndRelease, so whatever the user is to see
// must be set before that call. The limits notice takes its case from PedigreeStatus, so the
// pedigree has to be analysed first; after the modal run it also adjusts the main window's items
// and menus.
constexpr std::int32_t NoticeMemo = 40;

void ShowItemIf(std::int32_t window, std::int32_t tag, bool shown) {
    ToolboxCall(shown ? tbShowItem : tbHideItem, window, 0, 0, tag);
}

}  // namespace

void ReportPedigreeLimits() {
    const std::int32_t status = SharedData.Pedigree.PedigreeStatus;
    if (status != StatusTooLargeForSimulation && status != StatusTooLargeForCalculation) return;
    const bool calculationsPossible = status == StatusTooLargeForSimulation;
    ToolboxCall(tbOpenWindow, win::Message, 0);
    SetItemText(win::Message, NoticeMemo, calculationsPossible ? 392 : 391);
    RunModalAndRelease(win::Message);

    const std::int32_t main = ToolboxProgram.MainWindowId;
    if (calculationsPossible) {
        // Shown only while calculations remain possible; for the other status these two items are
        // left as they were, not hidden.
        ToolboxCall(tbShowItem, main, 0, 0, 910);
        ToolboxCall(tbShowItem, main, 0, 0, 920);
    }
    SetItemIndString(201, 19, main, 930);  // "Edit pedigree"
    EnableMenuItem(menu::StudySharing, calculationsPossible);
    EnableMenuItem(menu::StudyInbreeding, calculationsPossible);
    // This procedure only switches the item off; it has no branch that enables it again.
    if (calculationsPossible) EnableMenuItem(menu::SimulationMode, false);
}

void ShowModeInformation(int k) {
    ToolboxCall(tbOpenWindow, win::Information, 0);
    ToolboxCall(tbHideItem, win::Information, 0, 0, 990);
    ShowItemIf(win::Information, 51, k == 1);
    ShowItemIf(win::Information, 52, k == 2);
    ShowItemIf(win::Information, 54, k == 4);
    ShowItemIf(win::Information, 55, false);
    ShowItemIf(win::Information, 64, k == 4);
    // The text number and the caption index both follow k: k = 4 takes text 424 here and entry 4
    // of list 251 below.
    SetItemText(win::Information, NoticeMemo, 420 + k);
    SetItemIndString(251, k, win::Information, 41);
    RunModalAndRelease(win::Information);
}

}  // namespace tvl
