// The command menu items as the mode and the pedigree allow, and the confirmation by text.
#include "pedigree/command_menus.h"

#include "pedigree/pedigree_analysis.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"

namespace tvl {

namespace {

bool InSimulation() {
    return SharedData.App.SimulationMode == 1;
}

}  // namespace

// ---- command menu items ----

void DisableCommandMenus() {
    for (int tag : {131, 132, 133, 134, 138, 139, 143, 144, 146, 148, 149, 150})
        EnableMenuItem(tag, false);
    if (InSimulation()) {
        EnableMenuItem(141, false);
        EnableMenuItem(142, false);
    }
}

void EnableCommandMenus() {
    const PedigreeData& ped = SharedData.Pedigree;
    EnableMenuItem(131, true);
    if (InSimulation()) {
        for (int tag : {133, 141, 142, 150}) EnableMenuItem(tag, true);
    } else {
        EnableMenuItem(132, true);
        EnableMenuItem(148, true);
        if (ped.PedigreeChanged == 1 && (ped.PedigreeStatus == 2 || ped.PedigreeStatus == 3))
            EnableMenuItem(134, true);
    }
    if (SharedData.Simulation.HaploDiploidyMode == 0 && ped.SelfingPedigree == 0) {
        EnableMenuItem(138, true);
        EnableMenuItem(139, true);
        if (ped.CousinPedigree == 1) EnableMenuItem(146, true);
    }
    if (InSimulation() || StudiesPossible(SharedData.Pedigree.PedigreeStatus)) {
        EnableMenuItem(143, true);
        EnableMenuItem(144, true);
    }
    if (InSimulation() && ped.SelfingPedigree == 0) EnableMenuItem(149, true);
}

// ---- questions ----

void ConfirmByText(std::int32_t group, std::int32_t index) {
    SharedData.App.ProceedFlag = 1;
    ToolboxCall(tbOpenWindow, -223, 0);
    SetItemIndString(group, index, 223, 40);
    ToolboxCall(tbModalDialog, 223);
    if (ToolboxGlobals.ItemHit == 990) SharedData.App.ProceedFlag = 0;
    ToolboxCall(tbDisposeWindow, 223);
}

}  // namespace tvl
