// The pedigree's two notices: the limits of a large pedigree and the mode information.
#include "pedigree/pedigree_notices.h"

#include <cstdint>

#include "pedigree/pedigree_analysis.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

constexpr std::int32_t LimitsWindow = 399, InformationWindow = 421;
constexpr std::int32_t NoticeMemo = 40;

void ShowItemIf(std::int32_t window, std::int32_t tag, bool shown) {
    ToolboxCall(shown ? tbShowItem : tbHideItem, window, 0, 0, tag);
}

}  // namespace

void ReportPedigreeLimits() {
    const std::int32_t status = SharedData.Pedigree.PedigreeStatus;
    if (status != StatusTooLargeForSimulation && status != StatusTooLargeForCalculation) return;
    const bool calculationsPossible = status == StatusTooLargeForSimulation;
    ToolboxCall(tbOpenWindow, LimitsWindow, 0);
    SetItemText(LimitsWindow, NoticeMemo, calculationsPossible ? 392 : 391);
    RunModalAndRelease(LimitsWindow);

    const std::int32_t main = ToolboxProgram.MainWindowId;
    if (calculationsPossible) {
        ToolboxCall(tbShowItem, main, 0, 0, 910);
        ToolboxCall(tbShowItem, main, 0, 0, 920);
    }
    SetItemIndString(201, 19, main, 930);  // "Edit pedigree"
    EnableMenuItem(143, calculationsPossible);
    EnableMenuItem(144, calculationsPossible);
    if (calculationsPossible) EnableMenuItem(139, false);
}

void ShowModeInformation(int k) {
    ToolboxCall(tbOpenWindow, InformationWindow, 0);
    ToolboxCall(tbHideItem, InformationWindow, 0, 0, 990);
    ShowItemIf(InformationWindow, 51, k == 1);
    ShowItemIf(InformationWindow, 52, k == 2);
    ShowItemIf(InformationWindow, 54, k == 4);
    ShowItemIf(InformationWindow, 55, false);
    ShowItemIf(InformationWindow, 64, k == 4);
    SetItemText(InformationWindow, NoticeMemo, 420 + k);
    SetItemIndString(251, k, InformationWindow, 41);
    RunModalAndRelease(InformationWindow);
}

}  // namespace tvl
