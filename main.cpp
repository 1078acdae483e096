// Program entry: the class library, the window definitions, the main window and the message loop.
#include <QApplication>

#include "classlib/application.h"
#include "classlib/form.h"
#include "forms/window_registry.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_globals.h"

namespace {

// Stands in for the command dispatcher until the program installs its own: File > Exit
// ends the program, every other command only clears the command words.
void ProvisionalDoCommand() {
    const bool exit = tvl::ToolboxGlobals.CommandTag == -106;
    tvl::ClearCommandWords();
    if (exit) tvl::TApplication::instance().exitProgram(0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    tvl::TApplication& application = tvl::TApplication::instance();
    tvl::RegisterWindowDefinitions();
    tvl::SetDoCommand(ProvisionalDoCommand);
    tvl::TForm* mainWindow = tvl::CreateMainWindow();
    mainWindow->onClose = [&application](tvl::TForm*) { application.exitProgram(0); };
    mainWindow->show();
    return application.run();
}
