// DoCommand, the one place where a user command gets its meaning.
#pragma once

namespace tvl {

// Runs the command that CommandClick has just recorded in the command words, then clears
// them and shows the main window.
void DoCommand();

// Makes DoCommand the procedure that CommandClick calls; the start-up calls this once.
void InstallCommandDispatcher();

}  // namespace tvl
