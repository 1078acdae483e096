// The pedigree set-up on the program's windows.
#include "app/pedigree_windows.h"

namespace tvl {

void ProgramPedigreeWindows::RunChooser() {}
void ProgramPedigreeWindows::DrawDescentLines() {}
bool ProgramPedigreeWindows::ConfirmQuitPedigree() {
    return true;
}
std::optional<std::string> ProgramPedigreeWindows::ChooseFileToOpen() {
    return std::nullopt;
}
void ProgramPedigreeWindows::ShowRefusedFile() {}
void ProgramPedigreeWindows::ClearPedigree() {}
void ProgramPedigreeWindows::ShowPedigree(int) {}

void SetUpPedigree(bool) {}
void ShowPedigreeForMode() {}

}  // namespace tvl
