// Event entry points: the command words of a click, and the hook up to DoCommand.
#include "toolbox/events.h"

#include "classlib/form.h"
#include "classlib/menu.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

// Click handlers copy what the sender knows about itself into the shared ToolboxGlobals words,
// then run the one installed procedure or end the window's modal run. The words must be complete
// first, because that procedure takes no arguments.
CommandProcedure& InstalledDoCommand() {
    static CommandProcedure procedure = nullptr;
    return procedure;
}

void RunDoCommand() {
    if (CommandProcedure procedure = InstalledDoCommand())
        procedure();
    else
        ClearCommandWords();
}

}  // namespace

void SetDoCommand(CommandProcedure procedure) {
    InstalledDoCommand() = procedure;
}

void ClearCommandWords() {
    ToolboxGlobals.CommandTag = 0;
    ToolboxGlobals.ItemHit = 0;
    ToolboxGlobals.ClickSource = 0;
    ToolboxGlobals.ClickPosition = 0;
    ToolboxGlobals.ClickCount = 0;
}

void CommandClick(TComponent* sender) {
    if (!sender) return;
    ToolboxGlobals.ItemHit = sender->tag();
    if (TForm* window = sender->owner()) ToolboxGlobals.ClickSource = window->tag();
    if (auto* item = qobject_cast<TMenuItem*>(sender)) {
        // For a menu item the group index replaces the owner window's tag as the click's source.
        ToolboxGlobals.ClickSource = item->groupIndex();
        // The menu index counts from 0 and the word from 1, so index 2 gives 3; a negative index
        // leaves ClickPosition as it was.
        if (item->menuIndex() >= 0) ToolboxGlobals.ClickPosition = item->menuIndex() + 1;
    }
    ToolboxGlobals.CommandMenu = ToolboxGlobals.ClickSource;
    ToolboxGlobals.CommandItem = ToolboxGlobals.ClickPosition;
    ToolboxGlobals.CommandTag = ToolboxGlobals.ItemHit;
    RunDoCommand();
}

void DialogClick(TComponent* sender) {
    if (!sender) return;
    ToolboxGlobals.ItemHit = sender->tag();
    if (TForm* window = sender->owner()) window->setModalResult(mrDialog);
}

}  // namespace tvl
