// Event entry points: CommandClick and DialogClick turn control events into command words.
#pragma once

#include "classlib/component.h"

namespace tvl {

// Records the command words of the clicked control or menu item and runs DoCommand.
void CommandClick(TComponent* sender);
// Records the button's Tag as the item hit and ends its window's modal run with result 3.
void DialogClick(TComponent* sender);

// DoCommand lives above the toolbox; the program installs it at start-up. Until then
// (and after SetDoCommand(nullptr)) a stand-in only clears the command words.
using CommandProcedure = void (*)();
void SetDoCommand(CommandProcedure procedure);
// Clears CommandTag, ItemHit, ClickSource, ClickPosition and ClickCount: the closing of
// every command.
void ClearCommandWords();

}  // namespace tvl
