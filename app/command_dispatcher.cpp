// DoCommand: the ordered tests of a command and the sequences that they run.
#include "app/command_dispatcher.h"

#include "toolbox/events.h"

namespace tvl {

void DoCommand() {
    ClearCommandWords();
}

void InstallCommandDispatcher() {
    SetDoCommand(DoCommand);
}

}  // namespace tvl
