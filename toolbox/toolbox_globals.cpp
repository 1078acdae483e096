// The toolbox layer's single records and layer scalars.
#include "toolbox/toolbox_globals.h"

namespace tvl {

// Defines the state that toolbox operations share and resets it by assigning in place, so its
// addresses stay valid.
ToolboxGlobalsRecord ToolboxGlobals;
QPointer<TForm> CurrentWindow;
QPointer<TControl> CurrentItem;
QPointer<TControl> TemplateItem;
QPointer<TControl> CurrentMemo;
byte MouseIsDown = 0;
ToolboxProgramRecord ToolboxProgram;

void ResetToolboxGlobals() {
    ToolboxGlobals = ToolboxGlobalsRecord{};
    CurrentWindow = nullptr;
    CurrentItem = nullptr;
    TemplateItem = nullptr;
    CurrentMemo = nullptr;
    MouseIsDown = 0;
    // Values set at start-up are lost too: UsableWidth is 1024 again.
    ToolboxProgram = ToolboxProgramRecord{};
}

}  // namespace tvl
