// Cut, undo and clear on the offscreen main window, with the menu captions after each.
#include "app/pedigree_windows.h"
#include "pedigree/cut_undo.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor_fixture.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree_fixtures.h"
#include "toolbox/item_steps.h"

namespace tvl {
namespace {

using test::EditorTest;

// A reference to the shared pedigree, not a copy, so checks made after a command see what that
// command changed.
PedigreeData& Ped() {
    return SharedData.Pedigree;
}

class CutTest : public EditorTest {
  protected:
    // Mother 1, father 2, their child 3; no tool highlighted.
    void SetUp() override {
        EditorTest::SetUp();
        // Individuals are numbered in the order they are added. The first argument picks the sex,
        // 1 for a female and 2 for a male, and the point becomes the centre of the symbol.
        AddAt(1, {100, 60});
        AddAt(2, {200, 60});
        AddAt(1, {150, 160});
        // A line runs from the numbered parent to the point given, here the centre of child 3.
        DrawLine(1, {150, 160});
        DrawLine(2, {150, 160});
        Command(317, 211);
    }
    // Clicks in the order listed, which counts when two individuals are chosen: the first click
    // makes the first selection.
    void Select(std::initializer_list<int> individuals) {
        for (int i : individuals) ClickSymbol(i);
    }
    // Puts a pedigree in place as a loaded one, with its symbols shown.
    void Load(const test::PersonTable& table) {
        // The redraw has to follow, because taking over the data alone does not put the symbols on
        // the screen.
        TakePedigree(*test::MakePedigree(table), Ped());
        RedrawIndividualSymbols();
    }
};

TEST_F(CutTest, CuttingTheFirstRenumbersTheLast) {
    // Numbers stay without gaps: with 1 gone, the last individual takes its number, and every link
    // to 3 must then say 1.
    Select({1});
    Command(171, 753);
    EXPECT_EQ(Ped().IndividualCount, 2);
    // Former 3 is 1 now: a daughter of 2 only, in her own place.
    EXPECT_EQ(Ped().IndividualSex[1], Female);
    // Slot 1 holds the mother and slot 2 the father. The mother was cut, so her slot is 0, while
    // the father's stays.
    EXPECT_EQ(Ped().IndividualParents[1][2], 2);
    EXPECT_EQ(Ped().IndividualParents[1][1], 0);
    EXPECT_EQ(Ped().IndividualOffspring[2][1], 1);
    // The symbol reaches 16 pixels each way from its centre at (150, 160), which gives 134 to 166
    // across and 144 to 176 down.
    EXPECT_EQ(Ped().IndividualBox[1], (Rect{134, 144, 166, 176}));
    TControl* symbol = Item(321);
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->visible());
    EXPECT_EQ(symbol->left(), 134);
    // Symbol Tags are 320 plus the number. The symbol for 3 is hidden and not removed, so it can
    // still be looked up.
    EXPECT_FALSE(Item(323)->visible());
    EXPECT_EQ(Item(781), nullptr);
    EXPECT_FALSE(Enabled(171));
    // A cut also ends the undo list: the steps recorded before it refer to the old numbers.
    EXPECT_FALSE(Enabled(170));
    EXPECT_TRUE(SoundPedigree());
}

TEST_F(CutTest, LineCutInEitherOrder) {
    for (auto order : {std::pair{3, 2}, std::pair{2, 3}}) {
        // Both orders need the same untouched family, so each pass sets it up afresh and takes it
        // down at its end.
        SetUp();
        Select({order.first, order.second});
        Command(171, 753);
        // The link is held at both ends, in the child's parent slot and in the father's offspring
        // count, and both must be cleared. The line to the mother stays.
        EXPECT_EQ(Ped().IndividualParents[3][2], 0);
        EXPECT_EQ(Ped().IndividualParents[3][1], 1);
        EXPECT_EQ(Ped().offnum[2], 0);
        EXPECT_EQ(Item(781), nullptr);
        EXPECT_EQ(Item(782), nullptr);
        EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 0);
        EXPECT_TRUE(SoundPedigree());
        TearDown();
    }
    // GoogleTest calls TearDown once more after the body, so the fixture is set up again to give
    // it something to take down.
    SetUp();
}

// The self-fertilisation pedigree: every cut leaves a pedigree whose links agree.
TEST_F(CutTest, SelfingCutsLeaveNoHalfLinks) {
    for (int x = 1; x <= 6; ++x) {
        Load(test::StoredTable(4));
        Select({x});
        Command(171, 753);
        EXPECT_EQ(Ped().IndividualCount, 5);
        EXPECT_TRUE(SoundPedigree()) << "individual " << x;
    }
    // Individual 1 has no parent, so the lines start at 2. With selfing, c - 1 fills both parent
    // slots of c, and one cut has to empty both.
    for (int c = 2; c <= 6; ++c) {
        Load(test::StoredTable(4));
        Select({c, c - 1});
        Command(171, 753);
        EXPECT_EQ(Ped().IndividualParents[c][1], 0);
        EXPECT_EQ(Ped().IndividualParents[c][2], 0);
        EXPECT_TRUE(SoundPedigree()) << "line to " << c;
    }
}

TEST_F(CutTest, StructuralEditsEndTheFirstCousinTour) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        // The value expected in CousinPedigree after the edit: 0 where the family's structure
        // changes, 1 where a symbol merely moves.
        byte cousin;
    } cases[] = {
        {"cut individual", [this] { Select({9}), Command(171, 753); }, 0},
        {"cut line",
         [this] {
             Select({7, 5}), Command(171, 753);
         },
         0},
        {"add",
         [this] {
             AddAt(1, {600, 400});
         },
         0},
        {"move",
         [this] {
             SetToolState(4);
             Drag({300, 30}, {{310, 30}});
             ClickSymbol(1);
         },
         1},
    };
    for (const Case& c : cases) {
        Load(test::StoredTable(1));
        // Flag and menu item are set by hand for each case, so that a 0 afterwards can come only
        // from the edit.
        Ped().CousinPedigree = 1;
        ToolboxCall(tbMenuItem, 0, 146, 2, 1);
        // With no tool left active, the clicks in the edits select symbols.
        for (int i = 1; i <= 4; ++i) SharedData.Editor.EditorTools[i] = 0;
        c.edit();
        EXPECT_EQ(Ped().CousinPedigree, c.cousin) << c.name;
        EXPECT_EQ(Enabled(146), c.cousin == 1) << c.name;
        // Drops any selection still waiting, which would otherwise count as the first click of the
        // next case.
        CancelPendingCut();
    }
}

// ---- undo ----

TEST_F(EditorTest, UndoTakesBackEachStepInTurn) {
    AddAt(1, {100, 60});
    AddAt(2, {200, 60});
    AddAt(1, {150, 160});
    DrawLine(2, {150, 160});
    // The caption names the step that would be undone next. Once the line is gone this is the
    // third individual, "Add female", and with nothing left the bare "Undo" remains.
    const char* captions[] = {"Undo Add female", "Undo Add male", "Undo Add female", "Undo"};
    const int counts[] = {3, 2, 1, 0};
    EXPECT_EQ(Caption(170), "Undo Add descent line");
    for (int k = 0; k < 4; ++k) {
        Command(170, 753);
        EXPECT_EQ(Caption(170), captions[k]) << k;
        EXPECT_EQ(Ped().IndividualCount, counts[k]) << k;
        // After the fourth undo, k = 3, the list is empty and the item goes grey.
        EXPECT_EQ(Enabled(170), k < 3) << k;
        EXPECT_TRUE(SoundPedigree()) << k;
    }
    EXPECT_EQ(Ped().offnum[2], 0);
    EXPECT_FALSE(Item(321)->visible());
    Command(170, 753);  // nothing left: nothing changes
    EXPECT_EQ(SharedData.Editor.numindivlines, 0);
}

TEST_F(EditorTest, UndoneIndividualTakesNoLine) {
    AddAt(1, {100, 60});
    AddAt(1, {150, 160});
    Command(170, 753);
    // The second individual is gone, so the line ends where no symbol stands and must not be
    // recorded for individual 1.
    DrawLine(1, {150, 160});
    EXPECT_EQ(Ped().IndividualCount, 1);
    EXPECT_EQ(Ped().offnum[1], 0);
}

// 32 individuals and 29 lines are 61 steps: the first step stays, the other 60 go back.
TEST_F(EditorTest, SixtyOneStepsUndoTheLatestSixty) {
    // Rows of eight, 90 pixels apart across and 100 down: number 9 starts the second row at (60,
    // 150), and number 32 ends the fourth at (690, 350).
    auto centre = [](int i) { return Point{60 + ((i - 1) % 8) * 90, 50 + ((i - 1) / 8) * 100}; };
    // The expression alternates the sexes: odd numbers give 1, female, and even numbers give 2,
    // male.
    for (int i = 1; i <= 32; ++i) AddAt(1 + (i + 1) % 2, centre(i));
    // Each child below the first row gets its parent above it, and five get a second one.
    for (int child = 9; child <= 32; ++child) DrawLine(child - 8, centre(child));
    // The second parent stands to the right of the first and so has the other sex: child 9 has
    // parents 1 and 2, child 13 has 5 and 6.
    for (int child = 9; child <= 13; ++child) DrawLine(child - 7, centre(child));
    ASSERT_EQ(Ped().offnum[1], 1);
    EXPECT_EQ(SharedData.Editor.numindivlines, 60);
    for (int k = 0; k < 60; ++k) Command(170, 753);
    EXPECT_FALSE(Enabled(170));
    EXPECT_EQ(Caption(170), "Undo");
    // The step that fell off the list was the adding of individual 1, who therefore can no longer
    // be undone.
    EXPECT_EQ(Ped().IndividualCount, 1);
    EXPECT_EQ(Ped().offnum[1], 0);
    EXPECT_TRUE(SoundPedigree());
}

TEST_F(EditorTest, UndoOutsideItsListChangesNothing) {
    AddAt(1, {100, 60});
    SharedData.Editor.EditingPedigree = 0;  // after Finish editing
    UndoLastStep();
    EXPECT_EQ(Ped().IndividualCount, 1);
    // In simulation mode Undo works on the transfer log instead. With an empty log the count must
    // stay at 0 and not drop to -1.
    SharedData.App.SimulationMode = 1;  // no transfer recorded
    UndoLastStep();
    EXPECT_EQ(SharedData.Simulation.TransferCount, 0);
    EXPECT_EQ(Ped().IndividualCount, 1);
}

// ---- clear ----

TEST_F(CutTest, ClearForgetsEverything) {
    // These items are shown, and the counters below set to values other than 0, so that the checks
    // afterwards prove that ClearPedigree acted.
    ShowMainItem(401);
    ShowMainItem(910);
    SharedData.Simulation.TransferCount = 3;
    SharedData.Pathways.CurrentPathLength = 3;  // a traced pathway of the old pedigree
    SharedData.Pathways.PathRowSelected = 1;
    ClearPedigree();
    EXPECT_EQ(SharedData.Pathways.CurrentPathLength, 0);
    EXPECT_EQ(SharedData.Pathways.PathRowSelected, 0);
    EXPECT_EQ(Ped().IndividualCount, 0);
    EXPECT_EQ(SharedData.Editor.numindivlines, 0);
    EXPECT_EQ(SharedData.Simulation.TransferCount, 0);
    EXPECT_EQ(SharedData.Editor.EditingPedigree, 0);
    // The old entries have to be emptied as well as the count; otherwise a new individual could
    // take over an earlier one's sex or offspring.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Ped().IndividualSex[i], NoSex);
        EXPECT_EQ(Ped().offnum[i], 0);
        EXPECT_FALSE(Item(320 + i)->visible());
    }
    EXPECT_EQ(Ped().IndividualParents[3][1], 0);
    EXPECT_FALSE(Item(401)->visible());
    EXPECT_FALSE(Item(910)->visible());
    EXPECT_FALSE(Item(850)->visible());
    EXPECT_FALSE(Enabled(170));
    EXPECT_FALSE(Enabled(146));
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

using test::EditorTest;

// Simulation: the transfer log, popped by Undo.
class TransferUndoTest : public EditorTest {
  protected:
    // Builds parents 1 and 2 with a son, 3, outside the editor. Both parents hold both of their
    // sets and the son none yet, so each set he has comes from a recorded transfer.
    void SetUp() override {
        EditorTest::SetUp();
        SharedData.Editor.EditingPedigree = 0;
        TakePedigree(*test::MakePedigree({{1, test::Box(100, 20), 0, 0, {3}},
                                          {2, test::Box(200, 20), 0, 0, {3}},
                                          {2, test::Box(150, 120), 1, 2, {}}}),
                     SharedData.Pedigree);
        RedrawIndividualSymbols();
        SharedData.App.SimulationMode = 1;
        for (int i = 1; i <= 2; ++i) SharedData.Simulation.SetPresent[i].fill(1);
        ToolboxCall(tbMenuItem, 0, 170, 2, 1);
        // Both buttons are shown here so that a test can see Undo hide them.
        ShowMainItem(910);
        ShowMainItem(920);
    }
    // Writes a transfer straight into the state. The count goes up first, so the log runs from 1
    // and its latest entry stands at TransferCount.
    void Transfer(int child, int set) {
        SimulationState& sim = SharedData.Simulation;
        sim.SetPresent[child][set] = 1;
        sim.TransferCount += 1;
        sim.TransferChild[sim.TransferCount] = child;
        sim.TransferSet[sim.TransferCount] = set;
    }
};

TEST_F(TransferUndoTest, UndoTakesBackTheLastTransfer) {
    const SimulationState& sim = SharedData.Simulation;
    Transfer(3, 1);
    Transfer(3, 2);
    Command(170, 753);
    // The log is popped from its end: the transfer of set 2 goes, and that of set 1 stays until
    // the next Undo.
    EXPECT_EQ(sim.TransferCount, 1);
    EXPECT_EQ(sim.SetPresent[3][2], 0);
    EXPECT_EQ(sim.SetPresent[3][1], 1);
    EXPECT_TRUE(Enabled(170));
    EXPECT_FALSE(Shown(910));
    EXPECT_FALSE(Shown(920));
    Command(170, 753);
    EXPECT_EQ(sim.TransferCount, 0);
    EXPECT_EQ(sim.SetPresent[3][1], 0);
    EXPECT_FALSE(Enabled(170));
    Command(170, 753);  // an empty log: nothing happens
    EXPECT_EQ(sim.TransferCount, 0);
    EXPECT_EQ(SharedData.Pedigree.IndividualCount, 3);
}

TEST_F(TransferUndoTest, HaploidMaleLosesBothCopies) {
    SharedData.Simulation.HaploDiploidyMode = 1;
    Transfer(3, 1);
    // Set without a log entry, so a single Undo has to clear both copies: TransferCount is still
    // 1.
    SharedData.Simulation.SetPresent[3][2] = 1;  // the haploid male's copy
    Command(170, 753);
    EXPECT_EQ(SharedData.Simulation.SetPresent[3][1], 0);
    EXPECT_EQ(SharedData.Simulation.SetPresent[3][2], 0);
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

using test::EditorTest;

// The editor's steps are taken back only inside the editor, and again when it reopens.
TEST_F(EditorTest, UndoBelongsToTheEditor) {
    AddAt(1, {100, 60});
    AddAt(2, {150, 160});
    DrawLine(1, {150, 160});
    // The same command closes the editor and, further down, opens it again.
    Command(930, 753);  // Finish editing
    ASSERT_EQ(SharedData.Editor.EditingPedigree, 0);
    EXPECT_FALSE(Enabled(170));
    UndoLastStep();
    // The call is made directly, past the disabled menu item, and the line to the child must still
    // be there.
    EXPECT_EQ(SharedData.Pedigree.offnum[1], 1);
    Command(930, 753);  // Edit pedigree
    ASSERT_EQ(SharedData.Editor.EditingPedigree, 1);
    EXPECT_TRUE(Enabled(170));
    // The list has outlived the closed editor, so its latest step is on offer again.
    EXPECT_EQ(Caption(170), "Undo Add descent line");
}

}  // namespace
}  // namespace tvl
