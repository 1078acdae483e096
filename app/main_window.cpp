// The main window's procedures: the command buttons' row, the mode menus and its handlers' work.
#include "app/main_window.h"

#include <algorithm>

#include "pedigree/command_menus.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editor.h"
#include "pedigree/pedigree_setup.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "toolbox/cursors.h"
#include "toolbox/item_steps.h"
#include "toolbox/time_input.h"

namespace tvl {

namespace {

// The k-th of n command buttons: 910, 920, ... and the "?" button 900 last.
std::int32_t CommandButton(std::int32_t k, std::int32_t n) {
    // With n = 4, k = 1, 2, 3 give 910, 920, 930, and k = 4 gives 4 % 4 = 0 and so 900.
    return 900 + 10 * (k % n);
}

std::int32_t ButtonWidth(std::int32_t tag) {
    // Leaves the item's index and rectangle in ToolboxGlobals; SpreadMainButtons uses that index
    // afterwards.
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, tag);
    return ToolboxGlobals.ItemRect.right - ToolboxGlobals.ItemRect.left;
}

}  // namespace

void SpreadMainButtons(std::int32_t n) {
    if (n < 1) return;
    std::int32_t total = 0;
    for (std::int32_t k = 1; k <= n; ++k) total += ButtonWidth(CommandButton(k, n));
    // Half a gap stands at either end. With a width of 1000, n = 4 and a total of 600 the gap is
    // 100, the first button starts at 50 and the last ends at 950.
    const std::int32_t gap = (ToolboxProgram.UsableWidth - total) / n;
    std::int32_t x = gap / 2;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t width = ButtonWidth(CommandButton(k, n));
        // ItemIndex still comes from the ButtonWidth call above, so no other item may be looked up
        // in between.
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, x, ToolboxProgram.UsableHeight - 125);
        x += width + gap;
    }
}

void KeepMainButtonsBelowSymbols() {
    constexpr std::int32_t kGap = 10;
    const PedigreeData& ped = SharedData.Pedigree;
    std::int32_t lowest = 0;
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i)
        lowest = std::max(lowest, ped.IndividualBox[i].bottom);
    for (std::int32_t tag : {910, 920, 930}) {
        ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, tag);
        // Index 0 means that there is no such item. Buttons move only downwards: with lowest =
        // 400, a top of 395 becomes 410, while a top of 410 stays.
        if (ToolboxGlobals.ItemIndex == 0 || ToolboxGlobals.ItemRect.top >= lowest + kGap) continue;
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, ToolboxGlobals.ItemRect.left,
                    lowest + kGap);
    }
}

void SetModeMenus() {
    const bool simulation = SharedData.App.SimulationMode == 1;
    // The other mode's menu goes before this mode's appears, so the two are not shown together.
    ShowMenu(simulation ? menu::CalculationMenu : menu::SimulationMenu, false);
    ShowMenu(simulation ? menu::SimulationMenu : menu::CalculationMenu, true);
    CheckMenuItem(menu::StudySharing, SharedData.Study.SharingStage > 0);
    CheckMenuItem(menu::StudyInbreeding, SharedData.Study.InbreedingStage > 0);
    if (SharedData.Pedigree.StudyMenusHeld) {
        EnableMenuItem(menu::StudySharing, false);
        EnableMenuItem(menu::StudyInbreeding, false);
    }
    // Off in both modes; a caller that wants the guide available must enable it after this call.
    EnableMenuItem(menu::Guide, false);
    if (simulation) {
        const bool multiple = SharedData.Simulation.MultipleChromosomes == 1;
        CheckMenuItem(menu::MultipleChromosomes, multiple);
        CheckMenuItem(menu::SingleChromosome, !multiple);
    }
}

void QuitProgram() {
    // With nothing to ask about, ProceedFlag is not read, so a 0 from an earlier Cancel cannot
    // keep the program open.
    if (ReplacingPedigreeAsks(SharedData)) {
        ConfirmByText(303, 7);
        if (SharedData.App.ProceedFlag == 0) return;
    }
    ExitToShell();
}

// ---- the work of the main window's handlers ----

void MainWindowCreated() {
    LoadProgramCursors();
}

void PaintDrawingArea() {
    // While SuppressRepaint is set, a paint request draws no lines.
    if (!SharedData.Simulation.SuppressRepaint) DrawDescentLines();
}

void SymbolDoubleClicked(std::int32_t tag) {
    if (!SharedData.Editor.EditingPedigree) return;
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, tag);
    EditorDoubleClick(ToolboxGlobals.ItemRect);
    // The double click is used up here, so the hit is cleared to keep it from counting as a click
    // as well.
    ToolboxGlobals.ItemHit = 0;
}

}  // namespace tvl
