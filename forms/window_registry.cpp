// Registration of every window definition with the window factory.
#include "forms/window_registry.h"

#include "forms/w753.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

void RegisterWindowDefinitions() {
    RegisterWindow(753, W753Definition);
}

TForm* CreateMainWindow() {
    ToolboxProgram.MainWindowId = 753;
    return BuildWindow(W753Definition());
}

}  // namespace tvl
