// The command menu items as the mode and the pedigree allow, and the confirmation by text.
#include "pedigree/command_menus.h"

#include "pedigree/pedigree_analysis.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/window_ids.h"

namespace tvl {

// ---- command menu items ----

namespace {

// The guide runs on the first-cousin pedigree with normal inheritance only.
bool GuideOffered() {
    // Reads the state afresh on each call. EnableCommandMenus and EnableStudyItems both ask here,
    // so the guide follows one rule in both.
    const PedigreeData& ped = SharedData.Pedigree;
    return SharedData.Simulation.HaploDiploidyMode == 0 && ped.SelfingPedigree == 0 &&
           ped.CousinPedigree == 1;
}

}  // namespace

void DisableCommandMenus() {
    for (int tag :
         {menu::GetPedigree, menu::NewPedigree, menu::Colour, menu::SavePedigree,
          menu::CalculationMode, menu::SimulationMode, menu::StudySharing, menu::StudyInbreeding,
          menu::Guide, menu::EditPedigree, menu::HaploDiploidy, menu::NewSimulation})
        EnableMenuItem(tag, false);
    // The chromosome items are switched only in simulation, here and in EnableCommandMenus; in
    // calculation mode both leave them as they are.
    if (InSimulation()) {
        EnableMenuItem(menu::MultipleChromosomes, false);
        EnableMenuItem(menu::SingleChromosome, false);
    }
}

// As it only switches on, an item that no longer applies stays on unless DisableCommandMenus ran
// first.
void EnableCommandMenus() {
    const PedigreeData& ped = SharedData.Pedigree;
    EnableMenuItem(menu::GetPedigree, true);
    if (InSimulation()) {
        for (int tag :
             {menu::Colour, menu::MultipleChromosomes, menu::SingleChromosome, menu::NewSimulation})
            EnableMenuItem(tag, true);
    } else {
        EnableMenuItem(menu::NewPedigree, true);
        EnableMenuItem(menu::EditPedigree, true);
        // Saving needs both a change and a status that allows it; an unchanged pedigree leaves the
        // item as it was.
        if (ped.PedigreeChanged == 1 && SavePossible(ped.PedigreeStatus))
            EnableMenuItem(menu::SavePedigree, true);
    }
    if (SharedData.Simulation.HaploDiploidyMode == 0 && ped.SelfingPedigree == 0) {
        EnableMenuItem(menu::CalculationMode, true);
        EnableMenuItem(menu::SimulationMode, true);
    }
    if (GuideOffered()) EnableMenuItem(menu::Guide, true);
    // A simulation skips the status test; in calculation mode the pedigree's status decides.
    if (InSimulation() || StudiesPossible(SharedData.Pedigree.PedigreeStatus)) {
        EnableMenuItem(menu::StudySharing, true);
        EnableMenuItem(menu::StudyInbreeding, true);
    }
    if (InSimulation() && ped.SelfingPedigree == 0) EnableMenuItem(menu::HaploDiploidy, true);
}

// Unlike EnableCommandMenus this also switches off: with on true and no guide offered, the guide
// item is disabled.
void EnableStudyItems(bool on) {
    EnableMenuItem(menu::StudySharing, on);
    EnableMenuItem(menu::StudyInbreeding, on);
    EnableMenuItem(menu::Guide, on && GuideOffered());
}

// ---- questions ----

void ConfirmByText(std::int32_t group, std::int32_t index, const std::function<void()>& place) {
    // Starts as a yes, and only item 990 turns it into 0, so any other item that ends the dialog
    // counts as consent.
    SharedData.App.ProceedFlag = 1;
    ToolboxCall(tbOpenWindow, -win::Question, 0);
    // Text and position are set between opening and the modal call, so the user sees the finished
    // question.
    SetItemIndString(group, index, win::Question, 40);
    if (place) place();
    ToolboxCall(tbModalDialog, win::Question);
    if (ToolboxGlobals.ItemHit == 990) SharedData.App.ProceedFlag = 0;
    ToolboxCall(tbDisposeWindow, win::Question);
}

}  // namespace tvl
