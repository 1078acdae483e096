// Program start-up: the toolbox start-up, the program's preparation, the start-up screens and the pedigree chooser.
#include "app/startup.h"

namespace tvl {

void StartUp() {}
void InitProgram() {}
void RunStartupSequence() {}
bool LargeFontsSelected() {
    return false;
}
void ShowWelcome() {}
void ShowModeChoice() {}
void ShowBuiltInPedigreeInfo() {}
void ChoosePedigree() {}
void FormCreate(TForm*) {}
void C2_ListClick(TComponent*) {}
void C3_ListClick(TComponent*) {}
void C2_ListDblClick(TComponent*) {}
void C3_ListDblClick(TComponent*) {}

}  // namespace tvl
