// The invariants of a random-input run: the pedigree, the windows, the menus and the loops.
#include "invariants.h"

#include <algorithm>
#include <initializer_list>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/menu.h"
#include "classlib/windowed_controls.h"
#include "pedigree/pedigree_check.h"
#include "state/shared_data.h"

namespace tvl {
// Compares the program's shared state with its windows, menus and modal runs, and reports every
// contradiction as a line of text; an empty list means that the rules hold. BrokenInvariants
// passes one list through the checks, which append to it and change nothing in the program. The
// pedigree and the loops are checked at any time, the flags and menus only when the main window
// exists and no modal window runs. Most menu rules rest on a search by tag, in which an item that
// does not exist counts as disabled, hidden and unchecked.
bool CommandsBlocked();
}

namespace tvl::robust {

namespace {

constexpr int kMainWindow = 753;
// The items that the "only these may be enabled" rules go through. Undo and Cut, 170 and 171, are
// not among them and have rules of their own in CheckMenus.
constexpr std::initializer_list<int> kCommandItems = {131, 132, 133, 134, 138, 139, 141,
                                                      142, 143, 144, 146, 148, 149, 150};

using Broken = std::vector<std::string>;

// Null when no such window exists, which the flag check uses as its test for an open window.
TForm* Window(int id) {
    return TApplication::instance().findForm(id);
}

// Returns a list because a tag can occur more than once: 143 and 144 can have two copies.
std::vector<TMenuItem*> MenuItems(TForm& main, int tag) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < main.componentCount(); ++i)
        if (auto* item = qobject_cast<TMenuItem*>(main.component(i)); item && item->tag() == tag)
            items.push_back(item);
    return items;
}

// Enabled where the student can reach it: the item and its menu are shown.
bool Enabled(TForm& main, int tag) {
    // One reachable copy is enough. An item without a parent stands on the menu bar itself and has
    // no menu to be hidden in.
    for (TMenuItem* item : MenuItems(main, tag)) {
        TMenuItem* menu = item->parentItem();
        if (item->enabled() && item->visible() && (!menu || menu->visible())) return true;
    }
    return false;
}

// The first control with the tag decides, and a missing one counts as not shown.
bool ButtonShown(TForm& main, int tag) {
    for (int i = 0; i < main.componentCount(); ++i)
        if (auto* control = qobject_cast<TControl*>(main.component(i));
            control && control->tag() == tag)
            return control->visible();
    return false;
}

// Each number has a space before it, as in " 143 148", so the text can follow "enabled:" directly.
std::string EnabledList(TForm& main) {
    std::string list;
    for (int tag : kCommandItems)
        if (Enabled(main, tag)) list += " " + std::to_string(tag);
    return list.empty() ? " none" : list;
}

// Every enabled command item is among the allowed ones.
void OnlyEnabled(TForm& main, std::initializer_list<int> allowed, const std::string& state,
                 Broken& broken) {
    for (int tag : kCommandItems)
        if (Enabled(main, tag) && std::find(allowed.begin(), allowed.end(), tag) == allowed.end())
            broken.push_back("menu item " + std::to_string(tag) + " enabled " + state +
                             " (enabled:" + EnabledList(main) + ")");
}

// Holds the pedigree in memory to the check that a pedigree file has to pass, so random input must
// not leave one that could not be read back.
void CheckPedigreeInMemory(Broken& broken) {
    const PedigreeFault fault = CheckPedigree(SharedData.Pedigree);
    if (fault != PedigreeFault::None)
        broken.push_back("the pedigree in memory fails the file check (fault " +
                         std::to_string(static_cast<int>(fault)) + ", " +
                         std::to_string(SharedData.Pedigree.IndividualCount) + " individuals)");
}

void CheckWindowFlags(Broken& broken) {
    struct Flag {
        const char* name;
        int value;
        int window;
    };
    // Pairs each flag with the window it speaks for. The last row has no flag of its own: a study
    // counts as running when either stage is above 0, and then window 210 must exist.
    const Flag flags[] = {
        {"ToolPaletteOpen", SharedData.Editor.ToolPaletteOpen, 211},
        {"PathListOpen", SharedData.Study.PathListOpen, 220},
        {"TermWindowOpen", SharedData.Study.TermWindowOpen, 340},
        {"AnswerWindowOpen", SharedData.Study.AnswerWindowOpen, 342},
        {"TutorialWindowOpen", SharedData.Tutorials.TutorialWindowOpen, 401},
        {"a study running",
         SharedData.Study.SharingStage > 0 || SharedData.Study.InbreedingStage > 0, 210},
    };
    for (const Flag& flag : flags) {
        const bool exists = Window(flag.window) != nullptr;
        // Works both ways: a flag that is set without its window is reported, and so is a window
        // whose flag is 0. Any value other than 0 counts as set.
        if ((flag.value != 0) != exists)
            broken.push_back(std::string(flag.name) + " is " + std::to_string(flag.value) +
                             " but window " + std::to_string(flag.window) +
                             (exists ? " exists" : " does not exist"));
    }
    // Stricter than the row for 211 above: while editing, the palette must be visible, not merely
    // exist.
    if (SharedData.Editor.EditingPedigree && !(Window(211) && Window(211)->visible()))
        broken.push_back("editing, but the tool palette 211 is not shown");
}

// Looks at the first copy only; for 143 and 144, CheckMenus compares the copies separately.
bool Checked(TForm& main, int tag) {
    const auto items = MenuItems(main, tag);
    return !items.empty() && items.front()->checked();
}

bool MenuShown(TForm& main, int tag) {
    const auto items = MenuItems(main, tag);
    return !items.empty() && items.front()->visible();
}

// The menus and check marks of the current mode and models.
void CheckModeMenus(TForm& main, Broken& broken) {
    const bool simulation = SharedData.App.SimulationMode == 1;
    const std::string mode = simulation ? " in simulation mode" : " in calculation mode";
    // Exactly one of the two menus may be shown. In simulation mode 126 must be visible and 125
    // hidden, and in calculation mode the reverse, so both shown or both hidden is reported in
    // either mode.
    if (MenuShown(main, 126) != simulation || MenuShown(main, 125) == simulation)
        broken.push_back("the Calculation and Simulation menus do not match the mode" + mode);
    if (Checked(main, 139) != simulation || Checked(main, 138) == simulation)
        broken.push_back("File > Calculation and Simulation are not checked by the mode" + mode);
    // The marks of the chromosome model and of haplo-diploidy are held to the data in simulation
    // mode only.
    if (!simulation) return;
    const bool multiple = SharedData.Simulation.MultipleChromosomes == 1;
    if (Checked(main, 141) != multiple || Checked(main, 142) == multiple)
        broken.push_back("the chromosome model's check marks disagree with the model");
    if (Checked(main, 149) != (SharedData.Simulation.HaploDiploidyMode == 1))
        broken.push_back("Haplo-diploidy's check mark disagrees with the mode");
}

void CheckMenus(TForm& main, Broken& broken) {
    for (int tag : {143, 144}) {
        const auto copies = MenuItems(main, tag);
        // The copies are compared only when there are exactly two. They must then agree in state,
        // caption and check mark, so it makes no difference which one is used.
        if (copies.size() == 2 && (copies[0]->enabled() != copies[1]->enabled() ||
                                   copies[0]->caption() != copies[1]->caption() ||
                                   copies[0]->checked() != copies[1]->checked()))
            broken.push_back("the two copies of menu item " + std::to_string(tag) + " disagree");
    }
    const StudyState& study = SharedData.Study;
    const EditorState& editor = SharedData.Editor;
    const PedigreeData& ped = SharedData.Pedigree;
    const bool simulation = SharedData.App.SimulationMode == 1;
    // A running study leaves only its own item enabled, 143 for gene sharing and 144 for
    // inbreeding, and editing leaves only 148. Other commands could change the pedigree under the
    // work in progress.
    if (study.SharingStage > 0) OnlyEnabled(main, {143}, "while a gene-sharing study runs", broken);
    if (study.InbreedingStage > 0)
        OnlyEnabled(main, {144}, "while an inbreeding study runs", broken);
    if (editor.EditingPedigree) OnlyEnabled(main, {148}, "while editing", broken);
    // In calculation mode the studies need a pedigree status from 1 to 4. Outside that range
    // neither the menu items 143 and 144 nor the buttons 910 and 920 may offer them.
    if (!simulation && !(ped.PedigreeStatus >= 1 && ped.PedigreeStatus <= 4)) {
        for (int tag : {143, 144})
            if (Enabled(main, tag))
                broken.push_back("menu item " + std::to_string(tag) +
                                 " enabled in calculation mode for pedigree status " +
                                 std::to_string(ped.PedigreeStatus));
        for (int tag : {910, 920})
            if (ButtonShown(main, tag))
                broken.push_back("button " + std::to_string(tag) +
                                 " shown in calculation mode for pedigree status " +
                                 std::to_string(ped.PedigreeStatus));
    }
    CheckModeMenus(main, broken);
    // There is something to undo if lines were drawn while editing or transfers were made in a
    // simulation. Only an Undo enabled without cause is reported, not one left disabled.
    const bool undoable = (editor.EditingPedigree && editor.numindivlines > 0) ||
                          (simulation && SharedData.Simulation.TransferCount > 0);
    if (Enabled(main, 170) && !undoable) broken.push_back("Undo enabled with nothing to undo");
    // A CutSelectionFirst of 0 means that nothing is selected, and a selection counts only while
    // editing.
    if (Enabled(main, 171) && !(editor.EditingPedigree && editor.CutSelectionFirst > 0))
        broken.push_back("Cut enabled with nothing selected");
}

void CheckLoops(const RunPlace& place, Broken& broken) {
    // Compared with the state when the action began, not with false: an action played inside a
    // polled loop starts with commands blocked and must leave them so.
    if (CommandsBlocked() != place.commandsBlockedAtEntry)
        broken.push_back(CommandsBlocked() ? "commands stay blocked after the action"
                                           : "commands unblocked inside a polled loop");
    // A form that says it is in a modal run must be among the runs known to be active; otherwise
    // it would wait for an end that no loop brings.
    for (TForm* form : TApplication::instance().forms())
        if (form->inModalRun() && std::find(place.modalRuns.begin(), place.modalRuns.end(), form) ==
                                      place.modalRuns.end())
            broken.push_back("window " + std::to_string(form->tag()) +
                             " is in a modal run that no one runs");
    // The last entry is the innermost run, the one waiting for an answer. The runs outside it
    // cannot go on before it ends, so a hidden window here would block the program.
    if (!place.modalRuns.empty() && !place.modalRuns.back()->visible())
        broken.push_back("window " + std::to_string(place.modalRuns.back()->tag()) +
                         " runs modally but is hidden: it cannot be answered");
}

}  // namespace

std::vector<std::string> BrokenInvariants(const RunPlace& place) {
    Broken broken;
    CheckPedigreeInMemory(broken);
    CheckLoops(place, broken);
    TForm* main = Window(kMainWindow);
    // The menu checks below take the main window by reference, so its absence is reported and ends
    // the checks.
    if (!main) {
        broken.push_back("the main window is gone");
        return broken;
    }
    // Windows and menus are checked where the student can reach them: at the event loop. While
    // a modal window runs, the other windows and the menu bar take no input, and the procedure
    // that opened it (the start-up among them) has not finished its steps.
    if (!place.modalRuns.empty()) return broken;
    if (!main->visible()) broken.push_back("the main window is hidden");
    CheckWindowFlags(broken);
    CheckMenus(*main, broken);
    return broken;
}

}  // namespace tvl::robust
