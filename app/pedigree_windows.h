// The pedigree set-up on the program's windows: SetUpPedigree, ShowPedigreeForMode and the
// clearing of the pedigree, which ends a running study.
#pragma once

#include "pedigree/pedigree_setup.h"

namespace tvl {

// The set-up's window, menu and dialog steps on the main window and the chooser.
class ProgramPedigreeWindows : public PedigreeSetUpWindows {
  public:
    void RunChooser() override;
    void DrawDescentLines() override;
    bool ConfirmQuitPedigree() override;
    std::optional<std::string> ChooseFileToOpen() override;
    void ShowRefusedFile() override;
    void ShowUnreadableFile() override;
    void ClearPedigree() override;
    void ShowPedigree(int choice) override;
};

// Puts the chosen pedigree in place and shows it for the current mode; with askChoice
// the pedigree chooser runs first. A cancelled choice keeps the current pedigree with
// ProceedFlag 0.
void SetUpPedigree(bool askChoice);

// Empties the pedigree, ends a running study and clears the drawing area.
void ClearPedigree();

// Lays out and draws the analysed pedigree for the current mode.
void ShowPedigreeForMode();

}  // namespace tvl
