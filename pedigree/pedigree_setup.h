// Putting a chosen pedigree in place: the question, the reading, the set-up.
#pragma once

#include <optional>
#include <string>

#include "pedigree/stored_pedigrees.h"
#include "state/shared_data.h"

namespace tvl {

// The window, menu and dialog steps of the set-up, given by the window layer.
class PedigreeSetUpWindows {
  public:
    virtual ~PedigreeSetUpWindows() = default;
    // The pedigree chooser: sets ChooserChoice, and ProceedFlag 0 when cancelled.
    virtual void RunChooser() = 0;
    virtual void DrawDescentLines() = 0;
    // "Are you sure that you want to quit current pedigree?"; true for OK.
    virtual bool ConfirmQuitPedigree() = 0;
    // The open dialog for a saved pedigree; no path when it is cancelled.
    virtual std::optional<std::string> ChooseFileToOpen() = 0;
    // The error box "Sorry.  Not a valid pedigree file.".
    virtual void ShowRefusedFile() = 0;
    // The error box that says the file may not be read.
    virtual void ShowUnreadableFile() = 0;
    // Hides the thumbnail, empties the pedigree with its study, editor and
    // drawing, and forgets a pending cut, before a new pedigree is put in place.
    virtual void ClearPedigree() = 0;
    // Shows the analysed pedigree for the mode with its menus, buttons and help
    // (and the editor's Adjust tool for a saved file).
    virtual void ShowPedigree(int choice) = 0;
};

// A simulation has started once a founder's sets are shown: they cannot be saved.
bool SimulationStarted(const SharedDataRecord& data);

// Replacing the pedigree, or quitting, asks first when the pedigree changed
// since it was set up and holds someone, or when a simulation has started.
bool ReplacingPedigreeAsks(const SharedDataRecord& data);

// Puts a checked pedigree of the given choice in place of the current one
// (the caller has cleared it) and analyses it.
void PutPedigreeInPlace(SharedDataRecord& data, const PedigreeData& chosen, int choice);

// The set-up of a chosen pedigree. The current pedigree changes only once the
// new one has been read and checked: a cancelled chooser, question or open
// dialog, or a refused file, leave it as it was with ProceedFlag 0. Returns
// whether a pedigree was set up.
bool SetUpPedigreeWith(SharedDataRecord& data, PedigreeSetUpWindows& windows, bool askChoice,
                       const StringListText& text, const RandomSource& randomValue);

// Simulation mode lays out its own boxes: the calculation boxes are kept in
// LoadedBox once, however often the simulation layout is made again, and
// restored only when they were kept.
void KeepCalculationBoxes(PedigreeData& pedigree);
void RestoreCalculationBoxes(PedigreeData& pedigree);

}  // namespace tvl
