// The switches between modes (chromosome model, haplo-diploidy, the editor) and the context
// help, which restart simulations and end studies.
#pragma once

#include <cstdint>

namespace tvl {

// toggle: switch to the other chromosome model; otherwise restart in the one in force.
void SetChromosomeModel(bool toggle);
// Opens the editor with tool 1..4 highlighted.
void EnterEditMode(std::int32_t tool);
// Haplo-diploid inheritance on or off.
void ToggleHaploDiploidy();
// The help for the current state.
void ShowContextHelp();
// The note behind the "More" button ItemHit (61 or 62) of the editor help, in window 315.
void ShowEditorNote();
// Explains the path list in window 399.
void ExplainPathList();

}  // namespace tvl
