// The chromosome model, haplo-diploidy, entering the editor and the context help, driven
// through the main window's menus and buttons with scripted modal windows.
#include "app/modes_help.h"

#include <functional>
#include <map>

#include "app/pedigree_windows.h"
#include "classlib/fonts.h"
#include "classlib/windowed_controls.h"
#include "pedigree/pedigree_procedures.h"
#include "tests/app/frame_fixture.h"
#include "toolbox/string_table.h"
#include "toolbox/text_resources.h"

namespace tvl {
namespace {

// One item of a modal window as the user saw it.
struct ItemView {
    std::string text;
    bool visible = false;
    int left = 0, top = 0, width = 0;
    QColor colour;
    FontSpec font;
};

// A modal window's controls keyed by Tag, copied while the window stood open, so a test can read
// them after it has closed. Controls whose Tag is 0 are not kept.
struct WindowView {
    int id = 0;
    std::map<int, ItemView> items;
    // at() throws for a Tag the window did not have, so a wrong Tag ends the test instead of
    // comparing against an empty item.
    const ItemView& operator[](int tag) const { return items.at(tag); }
};

// The TEXT as a memo shows it, with plain line breaks.
std::string TextResource(int id) {
    std::string text = AssembleTextResource(TextDirectoryPosition(id));
    std::erase(text, '\r');
    return text;
}

// Toolbox channels have 16 bits and the screen's have 8, so the high byte is kept: 0xFFFF gives
// 255 and 0x8000 gives 128. The mask drops whatever stands above the low 16 bits, including the
// sign bits of a negative value.
QColor ScreenColour(const RGBColor& rgb) {
    auto high = [](std::int32_t channel) { return (channel & 0xFFFF) >> 8; };
    return QColor(high(rgb.red), high(rgb.green), high(rgb.blue));
}

// Adds to the frame fixture a full copy of each modal window shown. Its responder takes the place
// of the base one, so in these tests the base's modals list stays empty and views is the record to
// read, while answers is still the script.
class ModesHelpTest : public test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Must come after FrameTest::SetUp, which resets the seams and installs its own responder;
        // in the other order this one would be lost.
        TestSeams().modalResponder = [this](TForm& form) { return Respond(form); };
    }

    // Stored pedigree choice k (1 first cousin, 4 self-fertilisation) set up for simulation.
    void StartSimulation(int choice) {
        // The modes are reset first because several tests start more than one simulation, and the
        // set-up below must not see the modes of the previous case.
        ResetModes();
        SharedData.App.SimulationMode = 1;
        SharedData.App.SimulationHelpPending = 0;
        SharedData.App.ChooserChoice = choice;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_GT(SharedData.Pedigree.IndividualCount, 0);
        // Windows shown during set-up are dropped, so Windows() lists only what the test itself
        // opens. Script answers after this call, since a window shown in set-up would use up the
        // first of them.
        views.clear();
    }
    void StartCalculation() {
        ResetModes();
        SharedData.App.SimulationMode = 0;
        SharedData.App.ChooserChoice = 1;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        views.clear();
    }
    // Diploid, multiple chromosomes, no study and no editor.
    void ResetModes() {
        SharedData.Simulation.HaploDiploidyMode = 0;
        SharedData.Simulation.MultipleChromosomes = 1;
        SharedData.Study.SharingStage = 0;
        SharedData.Study.InbreedingStage = 0;
        SharedData.Editor.EditingPedigree = 0;
        SharedData.Simulation.SetPresent = {};
    }
    // Writes only the flags that say a set is present; no chromosomes are made. That is enough for
    // the code that asks whether genotypes would be lost.
    void FillEverySet() {
        for (int i = 1; i <= SharedData.Pedigree.IndividualCount; ++i)
            SharedData.Simulation.SetPresent[i].fill(1);
    }
    // Scans to MaxIndividuals and not to IndividualCount, so a flag left behind beyond the present
    // pedigree is found too.
    bool AnySetPresent() {
        for (int i = 1; i <= MaxIndividuals; ++i)
            if (SharedData.Simulation.SetPresent[i][1] || SharedData.Simulation.SetPresent[i][2])
                return true;
        return false;
    }
    std::int32_t Count() { return SharedData.Simulation.ChromosomeCount; }
    std::vector<int> Windows() {
        std::vector<int> ids;
        for (const auto& view : views) ids.push_back(view.id);
        return ids;
    }
    // Gives the first recorded window with this id. The reference points into views, so it must
    // not be used after another modal window is recorded or views is cleared.
    const WindowView& View(int id) {
        for (const auto& view : views)
            if (view.id == id) return view;
        ADD_FAILURE() << "window " << id << " was not shown";
        // Lets the function return a reference after the failure is recorded. It has no items, so
        // the caller's lookup by Tag then throws.
        static const WindowView none;
        return none;
    }
    std::string MenuCaption(int tag) { return Menu(tag)->caption(); }

    enum class Situation {
        EmptySimulation,
        NothingFilledHaploDiploid,
        EveryGenotypeFilled,
        Calculation,
        GeneSharingStudy
    };
    // Every situation begins with a fresh start, so the cases of a table do not depend on their
    // order. Each leaves views empty.
    void Prepare(Situation situation) {
        switch (situation) {
            case Situation::EmptySimulation:
                StartSimulation(1);
                // Emptied only after the set-up, because StartSimulation asserts that the pedigree
                // has individuals.
                SharedData.Pedigree.IndividualCount = 0;
                break;
            case Situation::NothingFilledHaploDiploid:
                StartSimulation(1);
                // Item 149 shows its notice first. With no answers scripted it is closed with OK,
                // and the clear below removes it from the record.
                ChooseMenu(149);
                views.clear();
                break;
            case Situation::EveryGenotypeFilled:
                StartSimulation(1);
                FillEverySet();
                break;
            case Situation::Calculation:
                StartCalculation();
                break;
            case Situation::GeneSharingStudy:
                StartCalculation();
                // Set after the start, since ResetModes puts the stage back to 0.
                SharedData.Study.SharingStage = 1;
                break;
        }
    }

    std::vector<WindowView> views;
    // Clicked in window 314 before it is closed (0: none).
    int moreButton = 0;
    // Whether window 314's run went on after the click on its "More" button.
    bool moreKeptHelpOpen = false;

  private:
    // Runs in place of the user for each modal window: it copies the controls, clicks the "More"
    // button if one is asked for, then ends the run with the next scripted answer. It is entered
    // again when a click opens a further window.
    int Respond(TForm& form) {
        WindowView view{form.tag(), {}};
        for (int i = 0; i < form.componentCount(); ++i) {
            auto* item = qobject_cast<TControl*>(form.component(i));
            // Where several controls share a Tag, the first one in component order is kept.
            if (!item || item->tag() == 0 || view.items.count(item->tag())) continue;
            auto* memo = qobject_cast<TMemo*>(item);
            // The values must stand in the order of ItemView's fields. A memo's text is not its
            // caption, so it is read separately.
            view.items[item->tag()] = {memo ? memo->text() : item->caption(),
                                       item->visible(),
                                       item->left(),
                                       item->top(),
                                       item->width(),
                                       item->fontColor(),
                                       item->font()};
        }
        // Recorded before any click, so a view shows the window as it opened, and a window opened
        // by a click comes after its opener in views.
        views.push_back(view);
        if (form.tag() == 314 && moreButton) {
            for (int i = 0; i < form.componentCount(); ++i)
                if (auto* button = qobject_cast<TButton*>(form.component(i));
                    button && button->tag() == moreButton) {
                    button->click();
                    // Still mrNone straight after the click means that the button did not end the
                    // window's run.
                    moreKeptHelpOpen = form.modalResult() == mrNone;
                }
        }
        // One answer is used per run, and OK is given once the script is empty. A window opened by
        // the "More" click above takes its answer before this one does.
        const int hit = answers.empty() ? 1000 : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (hit == 1000) return mrOk;
        if (hit == 990) return mrCancel;
        for (int i = 0; i < form.componentCount(); ++i)
            if (form.component(i)->tag() == hit) DialogClick(form.component(i));
        return 0;
    }
};

// Compared character for character, including the two spaces between the sentences.
constexpr const char* kRestartQuestion =
    "You will need to restart the simulation to change chromosomes.  Sure you want to do this?";

// ---- chromosome model ----

TEST_F(ModesHelpTest, ModelItemsSwitchAtOnceBeforeAnyFounderIsFilled) {
    StartSimulation(1);
    ASSERT_EQ(SharedData.Simulation.MultipleChromosomes, 1);
    ASSERT_EQ(Count(), 23);

    ChooseMenu(141);  // the model in force
    EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, 1);

    ChooseMenu(142);
    EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, 0);
    EXPECT_EQ(Count(), 32);
    EXPECT_TRUE(Checked(142));
    EXPECT_FALSE(Checked(141));

    ChooseMenu(142);  // again: nothing changes
    EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, 0);

    ChooseMenu(141);
    EXPECT_EQ(Count(), 23);
    EXPECT_TRUE(Checked(141));
    EXPECT_FALSE(Checked(142));
    // With no set filled there is nothing to lose, so none of the switches may ask a question.
    EXPECT_TRUE(views.empty());
}

TEST_F(ModesHelpTest, ModelSwitchWithGenotypesAsksAndRestartsTheSimulation) {
    StartSimulation(1);
    FillEverySet();
    // A count other than 0 shows both outcomes: cancelling must keep the 3, and restarting must
    // bring it to 0.
    SharedData.Simulation.TransferCount = 3;
    // Enabled and shown beforehand, so that the checks at the end prove the restart turned them
    // off.
    SetAllMenuItems({143, 144, 170}, true);
    for (int tag : {910, 920}) ToolboxCall(tbShowItem, 753, 0, 0, tag);

    AnswerModals({990});
    ChooseMenu(142);
    ASSERT_EQ(Windows(), std::vector<int>{223});
    EXPECT_EQ(View(223)[40].text, kRestartQuestion);
    EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, 1);
    EXPECT_TRUE(AnySetPresent());
    EXPECT_EQ(SharedData.Simulation.TransferCount, 3);
    EXPECT_TRUE(Checked(141));

    AnswerModals({1000});
    ChooseMenu(142);
    EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, 0);
    EXPECT_EQ(Count(), 32);
    EXPECT_TRUE(Checked(142));
    EXPECT_FALSE(AnySetPresent());
    // Nothing is left to take back, and no study starts on the emptied sets.
    EXPECT_EQ(SharedData.Simulation.TransferCount, 0);
    for (int tag : {143, 144, 170}) EXPECT_FALSE(Enabled(tag)) << tag;
    for (int tag : {910, 920, 930}) EXPECT_FALSE(Shown(tag)) << tag;
}

// Multiple chromosomes give 23 units per set, or 20 under haplo-diploidy or self-fertilisation;
// the single chromosome gives 32 in either case. The first part therefore runs 23, 20, 32, 20, 23.
TEST_F(ModesHelpTest, UnitsPerSetFollowTheModelAndHaploDiploidy) {
    StartSimulation(1);
    AnswerModals({1000});
    ChooseMenu(149);
    EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, 1);
    EXPECT_EQ(Count(), 20);
    ChooseMenu(142);
    EXPECT_EQ(Count(), 32);
    ChooseMenu(141);
    EXPECT_EQ(Count(), 20);
    AnswerModals({1000});
    ChooseMenu(149);
    EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, 0);
    EXPECT_EQ(Count(), 23);

    // The start switches haplo-diploidy off, so the 20 comes from the choice of pedigree alone.
    StartSimulation(4);  // self-fertilisation
    EXPECT_EQ(Count(), 20);
    ChooseMenu(142);
    EXPECT_EQ(Count(), 32);
    ChooseMenu(141);
    EXPECT_EQ(Count(), 20);
}

// ---- haplo-diploidy ----

TEST_F(ModesHelpTest, HaploDiploidyOnAfterItsNoticeAndOffAfterAQuestion) {
    StartSimulation(1);
    AnswerModals({990});
    ChooseMenu(149);
    ASSERT_EQ(Windows(), std::vector<int>{421});
    EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, 0);
    EXPECT_FALSE(Checked(149));
    // Refers into views, so it is read in full before the next menu choice records another window.
    const WindowView& notice = View(421);
    EXPECT_EQ(notice[40].text, TextResource(344));
    EXPECT_EQ(notice[41].text, "Haplo-diploidy");
    for (int tag : {51, 52, 54, 64}) EXPECT_FALSE(notice[tag].visible) << tag;
    for (int tag : {55, 990, 1000}) EXPECT_TRUE(notice[tag].visible) << tag;

    // Filled sets and enabled study items give the switch something to clear; otherwise the checks
    // below would pass without it doing anything.
    FillEverySet();
    SetAllMenuItems({143, 144}, true);
    AnswerModals({1000});
    ChooseMenu(149);
    EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, 1);
    EXPECT_FALSE(Enabled(143));
    EXPECT_FALSE(Enabled(144));
    EXPECT_TRUE(Checked(149));
    EXPECT_FALSE(Enabled(138));
    EXPECT_FALSE(Enabled(139));
    EXPECT_FALSE(AnySetPresent());

    FillEverySet();
    // Window 421 has been recorded twice by now; clearing leaves the question as the only window
    // to compare.
    views.clear();
    AnswerModals({990});
    ChooseMenu(149);
    ASSERT_EQ(Windows(), std::vector<int>{223});
    EXPECT_EQ(View(223)[40].text,
              "Are you sure that you want to return to normal mendelian inheritance?");
    EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, 1);
    EXPECT_TRUE(AnySetPresent());

    AnswerModals({1000});
    ChooseMenu(149);
    EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, 0);
    EXPECT_FALSE(Checked(149));
    EXPECT_TRUE(Enabled(138));
    EXPECT_TRUE(Enabled(139));
    EXPECT_FALSE(AnySetPresent());
}

// ---- ticks ----

// Only the program sets a tick: a ticked item chosen from its menu when it changes nothing, or
// when its question is cancelled, leaves every tick as it was.
TEST_F(ModesHelpTest, ATickedItemThatChangesNothingKeepsEveryTick) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int chosen;
    };
    const Case cases[] = {
        {"multiple chromosomes", [this] { StartSimulation(1); }, 141},
        {"single chromosome",
         [this] {
             StartSimulation(1);
             PickMenu(142);
         },
         142},
        {"simulation", [this] { StartSimulation(1); }, 139},
        {"calculation", [this] { StartCalculation(); }, 138},
        {"haplo-diploidy, the return to normal inheritance cancelled",
         [this] {
             StartSimulation(1);
             // The notice is accepted by the default OK, as no answer is scripted yet. The 990
             // below is then left for the question on the way back.
             PickMenu(149);
             FillEverySet();
             views.clear();
             AnswerModals({990});
         },
         149},
    };
    // Reads the ticks of the menu's actions, which the platform flips on a pick, and not the
    // items' own checked state.
    const auto ticks = [this] {
        std::vector<int> shown;
        for (int tag : {138, 139, 141, 142, 143, 144, 146, 149})
            if (TickShown(tag)) shown.push_back(tag);
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const std::vector<int> before = ticks();
        ASSERT_TRUE(TickShown(c.chosen));
        // A copy, taken after the preparation, to compare with the state after the pick.
        const SimulationState simulation = SharedData.Simulation;
        PickMenu(c.chosen);
        EXPECT_EQ(ticks(), before);
        EXPECT_EQ(SharedData.Simulation.HaploDiploidyMode, simulation.HaploDiploidyMode);
        EXPECT_EQ(SharedData.Simulation.ChromosomeSets, simulation.ChromosomeSets);
    }
    // Each start clears views, so this sees only the last case. The haplo-diploidy case must stay
    // last in the table.
    EXPECT_EQ(Windows(), std::vector<int>{223});  // asked before normal inheritance came back
}

// ---- the editor ----

TEST_F(ModesHelpTest, EnteringTheEditorOffersOnlyFinishEditingAndItsOwnUndo) {
    struct Case {
        int tool;
        int steps;     // steps in the editor's undo list
        int lastKind;  // kind of the last one
        const char* undo;
    };
    const Case cases[] = {
        {1, 0, 0, nullptr},
        {3, 2, 3, "Undo Add descent line"},
        {4, 1, 2, "Undo Add male"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        StartCalculation();
        SharedData.Editor.numindivlines = c.steps;
        // The undo list counts from 1, so its last step stands at the index equal to the number of
        // steps. In the second case EditUndoKind[2] = 3 gives "Undo Add descent line".
        if (c.steps) SharedData.Editor.EditUndoKind[c.steps] = c.lastKind;
        // Disabled first, so that an enabled Undo can only come from entering the editor.
        SetAllMenuItems({170}, false);
        EnterEditMode(c.tool);
        EXPECT_EQ(SharedData.Editor.EditingPedigree, 1);
        for (int tool = 1; tool <= 4; ++tool)
            EXPECT_EQ(SharedData.Editor.EditorTools[tool], tool == c.tool) << tool;
        EXPECT_TRUE(Shown(930));
        EXPECT_EQ(Item(930)->caption(), "Finish editing");
        for (int tag : {910, 920, 240}) EXPECT_FALSE(Shown(tag)) << tag;
        EXPECT_EQ(MenuCaption(148), "Finish editing");
        EXPECT_EQ(EnabledAmong({131, 132, 133, 134, 138, 139, 143, 144, 146, 148, 149, 150}),
                  std::vector<int>{148});
        EXPECT_EQ(Enabled(170), c.undo != nullptr);
        if (c.undo) {
            EXPECT_EQ(MenuCaption(170), c.undo);
        }
    }
}

// ---- context help ----

TEST_F(ModesHelpTest, HelpTextAndButtonsFollowTheState) {
    // The text field is the number of a TEXT, not of a window. The window is 310 in every case.
    struct Case {
        Situation situation;
        int text;
        bool colours, modelSwitch;
    };
    const Case cases[] = {
        {Situation::EmptySimulation, 310, false, true},
        {Situation::NothingFilledHaploDiploid, 309, false, true},
        {Situation::EveryGenotypeFilled, 313, true, false},
        {Situation::Calculation, 322, false, false},
        {Situation::GeneSharingStudy, 324, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Prepare(c.situation);
        Command(900, 753);
        ASSERT_EQ(Windows(), std::vector<int>{310});
        const WindowView& help = View(310);
        EXPECT_EQ(help[40].text, TextResource(c.text));
        EXPECT_EQ(help[870].visible, c.colours);
        EXPECT_EQ(help[890].visible, c.modelSwitch);
    }
}

// The button keeps the usual model's name, whatever the switch gives.
TEST_F(ModesHelpTest, HelpModelButtonSwitchesAtOnceUnderItsFixedCaption) {
    struct Case {
        bool single, haplo;
        const char* caption;
        int count;
    };
    const Case cases[] = {
        {false, false, "Single chromosome", 32},
        {true, false, "23 chromosomes", 23},
        {true, true, "23 chromosomes", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        StartSimulation(1);
        // Haplo-diploidy comes before the single chromosome. In the third case the count goes 23,
        // 20, 32, and the help button then brings it to 20, although its caption says 23.
        if (c.haplo) ChooseMenu(149);
        if (c.single) ChooseMenu(142);
        views.clear();
        AnswerModals({890});
        Command(900, 753);
        ASSERT_EQ(Windows(), std::vector<int>{310});
        EXPECT_EQ(View(310)[890].text, c.caption);
        EXPECT_EQ(Count(), c.count);
        EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, c.single ? 1 : 0);
    }
}

TEST_F(ModesHelpTest, ColourLegendSpellsColoursInTheFounderColours) {
    StartSimulation(1);
    FillEverySet();
    // The first answer presses the colours button in window 310, and the second closes the legend,
    // window 311.
    AnswerModals({870, 1000});
    Command(900, 753);
    ASSERT_EQ(Windows(), (std::vector<int>{310, 311}));
    const WindowView& legend = View(311);
    EXPECT_EQ(legend[40].text, TextResource(333));
    EXPECT_EQ(legend[60].text, "The use of");
    // The heading and the word stand on one line, the heading clear of the first letter.
    EXPECT_LE(TextWidth(legend[60].font, legend[60].text), legend[60].width);
    EXPECT_LE(legend[60].left + legend[60].width, legend[61].left);
    const std::string word = "colours";
    // Ten places, Tags 61 to 70, stand 8 pixels apart: "c" at 87, "s" at 135, and the last three,
    // from 143 to 159, are blank.
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(legend[60 + i].text, i <= 7 ? word.substr(i - 1, 1) : "");
        EXPECT_EQ(legend[60 + i].left, 8 * i + 79);
        EXPECT_EQ(legend[60 + i].top, 15);
        EXPECT_LE(TextWidth(legend[60 + i].font, legend[60 + i].text), legend[60 + i].width);
        EXPECT_EQ(legend[60 + i].colour, ScreenColour(SharedData.Colours.ColourTable[i]));
    }
    // The loop would also pass if the table held one colour throughout; this shows that the first
    // two letters really differ.
    EXPECT_NE(legend[61].colour, legend[62].colour);
}

TEST_F(ModesHelpTest, EditorHelpNotesNameTheHighlightedToolOrNone) {
    struct Case {
        int tool;  // 0: none highlighted
        int more;
        int toolNote, topicNote;
    };
    // With a tool highlighted, the tool note is 8 plus its number: 11 for tool 3 and 9 for tool 1.
    // With none it is 13. The topic note follows the button: 14 for 61 and 15 for 62.
    const Case cases[] = {{3, 61, 11, 14}, {0, 62, 13, 15}, {1, 62, 9, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        StartCalculation();
        SharedData.Editor.EditingPedigree = 1;
        // Clears the tool of the previous case, so that the case with tool 0 really has none
        // highlighted.
        SharedData.Editor.EditorTools = {};
        if (c.tool) SharedData.Editor.EditorTools[c.tool] = 1;
        moreButton = c.more;
        // Reset for each case, or a true left from the last one would hide a button that was never
        // clicked.
        moreKeptHelpOpen = false;
        Command(900, 753);
        ASSERT_EQ(Windows(), (std::vector<int>{314, 315}));
        EXPECT_TRUE(moreKeptHelpOpen);
        EXPECT_EQ(View(314)[c.more].text, "More");
        EXPECT_EQ(View(315)[41].text, GetIndString(314, c.toolNote));
        EXPECT_EQ(View(315)[42].text, GetIndString(314, c.topicNote));
        // Without this, an empty table entry would match an item left blank.
        EXPECT_FALSE(GetIndString(314, c.toolNote).empty());
    }
}

TEST_F(ModesHelpTest, PathListExplanationShowsItsText) {
    StartCalculation();
    // Window 220 need not be open, because Command only records its number as the source.
    Command(631, 220);
    ASSERT_EQ(Windows(), std::vector<int>{399});
    EXPECT_EQ(View(399)[40].text, TextResource(491));
    // Guards the comparison above, which an empty TEXT and an empty memo would also satisfy.
    EXPECT_FALSE(TextResource(491).empty());
}

}  // namespace
}  // namespace tvl
