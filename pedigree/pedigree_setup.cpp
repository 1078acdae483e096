// Putting a chosen pedigree in place.
#include "pedigree/pedigree_setup.h"

#include <memory>

#include "pedigree/help_choice.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_file_procedures.h"

namespace tvl {

namespace {

// Reads the chosen pedigree into `chosen`; false when the user cancelled or
// the pedigree was refused. New and no choice read nothing: an empty pedigree.
bool ReadChosenPedigree(int choice, PedigreeSetUpWindows& windows, const StringListText& text,
                        const RandomSource& randomValue, PedigreeData& chosen) {
    PedigreeFault fault = PedigreeFault::None;
    if (choice == SavedFileChoice) {
        std::optional<std::string> path = windows.ChooseFileToOpen();
        // Leaves before the fault is looked at, so a cancelled dialog brings up no error box.
        if (!path) return false;
        fault = ReadPedigreeFileAt(*path, chosen);
    } else if (choice >= FirstCousinChoice && choice <= SelfingChoice) {
        // Choices 1 to 4 are also the numbers of the stored pedigrees, so the choice is passed on
        // unchanged as k.
        fault = LoadStoredPedigreeInto(text, choice, randomValue, chosen);
    }
    if (fault == PedigreeFault::ReadRefused)
        windows.ShowUnreadableFile();
    else if (fault != PedigreeFault::None)
        windows.ShowRefusedFile();
    return fault == PedigreeFault::None;
}

}  // namespace

bool SimulationStarted(const SharedDataRecord& data) {
    // The mode is tested as well, so founder sets still marked present in calculation mode do not
    // count as a started simulation.
    return data.App.SimulationMode == 1 &&
           CountPedigreeGeneSets(data.Pedigree, data.Simulation.SetPresent).founder > 0;
}

bool ReplacingPedigreeAsks(const SharedDataRecord& data) {
    const PedigreeData& ped = data.Pedigree;
    // A changed pedigree from which everyone has been removed does not ask by itself; a started
    // simulation asks even when nothing was changed.
    return (ped.PedigreeChanged && ped.IndividualCount > 0) || SimulationStarted(data);
}

void PutPedigreeInPlace(SharedDataRecord& data, const PedigreeData& chosen, int choice) {
    PedigreeData& ped = data.Pedigree;
    for (auto& row : data.Simulation.DimUnit) row.fill(0);
    ped.StudyMenusHeld = 0;
    ped.SimulationLayoutShown = 0;
    TakePedigree(chosen, ped);
    // Both flags come from the choice, not from the links: a first-cousin pedigree read from a
    // saved file (choice 6) has CousinPedigree 0. They are set before ChromosomeCountFor, which is
    // given SelfingPedigree.
    ped.CousinPedigree = choice == FirstCousinChoice;
    ped.SelfingPedigree = choice == SelfingChoice;
    // The units per set follow the chosen pedigree only now that it is in place.
    SimulationState& sim = data.Simulation;
    sim.ChromosomeCount = ChromosomeCountFor(sim.MultipleChromosomes == 1,
                                             sim.HaploDiploidyMode == 1, ped.SelfingPedigree == 1);
    AnalysePedigreeData(ped);
    data.Simulation.BlinkPhase = 0;
    // From here the new pedigree counts as unchanged, so ReplacingPedigreeAsks does not ask on its
    // account until PedigreeChanged is set again.
    ped.PedigreeChanged = 0;
    ped.PedigreeEdited = 0;
}

bool SetUpPedigreeWith(SharedDataRecord& data, PedigreeSetUpWindows& windows, bool askChoice,
                       const StringListText& text, const RandomSource& randomValue) {
    if (askChoice) windows.RunChooser();
    windows.DrawDescentLines();
    // Tested even when the chooser was not run, so a caller passing askChoice false must already
    // have set ProceedFlag and ChooserChoice.
    if (!data.App.ProceedFlag) return false;
    const int choice = data.App.ChooserChoice;
    // Asked before anything is read or cleared, whatever the choice.
    if (ReplacingPedigreeAsks(data) && !windows.ConfirmQuitPedigree()) {
        data.App.ProceedFlag = 0;
        return false;
    }
    auto chosen = std::make_unique<PedigreeData>();
    if (!ReadChosenPedigree(choice, windows, text, randomValue, *chosen)) {
        data.App.ProceedFlag = 0;
        return false;
    }
    // Comes after the last step that can fail and before the new pedigree is put in place:
    // earlier, a refused file would cost the user the current pedigree; later, it would empty the
    // new one.
    windows.ClearPedigree();
    PutPedigreeInPlace(data, *chosen, choice);
    windows.ShowPedigree(choice);
    return true;
}

void KeepCalculationBoxes(PedigreeData& ped) {
    // A second call would otherwise copy the simulation boxes over the calculation boxes kept by
    // the first.
    if (ped.SimulationLayoutShown) return;
    for (int i = 1; i <= ped.IndividualCount; ++i) ped.LoadedBox[i] = ped.IndividualBox[i];
    ped.SimulationLayoutShown = 1;
}

void RestoreCalculationBoxes(PedigreeData& ped) {
    // LoadedBox is also filled when a pedigree is read, so the flag, not its contents, tells
    // whether boxes were kept. Both loops run to the current IndividualCount, so the count should
    // be the same at keeping and restoring.
    if (!ped.SimulationLayoutShown) return;
    for (int i = 1; i <= ped.IndividualCount; ++i) ped.IndividualBox[i] = ped.LoadedBox[i];
    ped.SimulationLayoutShown = 0;
}

}  // namespace tvl
