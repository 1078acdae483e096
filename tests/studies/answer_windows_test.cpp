// The path list, its Done and Clue buttons, the coefficient window and the formula window,
// driven through the toolbox on the offscreen program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/fonts.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "pedigree/command_menus.h"
#include "studies/calculation_procedures.h"
#include "studies/coefficient_entry.h"
#include "studies/path_list.h"
#include "tests/app/frame_fixture.h"
#include "tests/studies/calculation_fixture.h"
#include "tests/studies/pedigree_fixture.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"

namespace tvl::test {
namespace {

using testing::FirstCousinPedigree;

// Checks the path list, the coefficient window and the formula window by setting up study state
// directly, running the study procedures on it, and reading captions, visibility and colours back
// from the items. SetUp loads the first-cousin pedigree and its inbreeding terms;
// StudyInbreedingOf or StudyPair then puts the study at its tracing stage and fills the computed
// pathways. Traced adds rows as if a student had drawn them, and Answer fills in counts and has
// them checked. The helpers must run in that order, because the checks compare traced rows and
// typed counts with what was computed before them.
constexpr int kStudyBar = 210, kPathList = 220, kTermWindow = 340;

class AnswerWindowsTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        SharedData.Pedigree = FirstCousinPedigree();
        PedigreeData& ped = SharedData.Pedigree;
        for (int r = 1; r <= ped.IndividualCount; ++r) {
            // ReadingRank is made the inverse of IndividualAtRank, and row letters come from it: 7
            // has rank 9 and shows as I. The boxes stand side by side by rank, so rank 9 ends at
            // 40 * 9 + 30 = 390.
            const int i = ped.IndividualAtRank[r];
            ped.ReadingRank[i] = r;
            ped.IndividualBox[i] = Rect{40 * r, 100, 40 * r + 30, 130};
        }
        ToolboxCall(tbOpenWindow, -kStudyBar, 2);
        ToolboxCall(tbShowWindow, kStudyBar);
        // Needs the pedigree in place, and must precede StudyPair, whose pair terms build on the
        // inbreeding rows.
        ComputeInbreedingTerms();
    }

    // Leaves the study as choosing an individual does, at stage 2. Ancestor lines come before
    // descent pathways, and the list is prepared last. ConfirmHint at 1 makes the first clue ask
    // before it shows anything.
    void StudyInbreedingOf(int x) {
        StudyState& study = SharedData.Study;
        study.StudyIsInbreeding = 1;
        study.InbreedingStage = 2;
        study.InbreedingIndividual = x;
        study.ConfirmHint = 1;
        FindAncestorLines();
        FindDescentPathways();
        PreparePathList();
    }
    // The pair's counterpart, at stage 3. It also computes the pair's terms, which the inbreeding
    // study does not need because SetUp has made them.
    void StudyPair(int p, int q, bool coancestry) {
        StudyState& study = SharedData.Study;
        study.StudyIsInbreeding = 0;
        study.SharingStage = 3;
        study.UseCoancestry = coancestry ? 1 : 0;
        // The pair keeps its own copy of the scale, so a later change of UseCoancestry leaves the
        // chosen pair alone.
        study.PairUsesCoancestry = study.UseCoancestry;
        study.PairFirst = p;
        study.PairSecond = q;
        study.ConfirmHint = 1;
        FindAncestorLines();
        FindDescentPathways();
        ComputePairTerms();
        PreparePathList();
    }
    // Stores a traced pathway as the tracing does and writes its row.
    void Traced(std::vector<int> members, int turn) {
        PathwayTables& t = SharedData.Pathways;
        // Rows count from 1, and nothing here rejects a repeated pathway, so a test can store more
        // rows than were computed.
        const int row = ++t.numpaths;
        Pathway p{};
        // Positions in a pathway start at 1; entry 0 and those past the length stay 0.
        for (std::size_t k = 0; k < members.size(); ++k) p[k + 1] = static_cast<byte>(members[k]);
        t.TracedPathways[row] = p;
        t.TracedLength[row] = static_cast<byte>(members.size());
        t.CurrentPathway = p;
        t.CurrentPathLength = static_cast<int>(members.size());
        // The turn is the number of steps up to the ancestor, so the ancestor stands at position
        // turn + 1: in 7-5-3-1-4-6-7 the turn is 3 and ancestor 1 is at position 4.
        t.CurrentPathTurn = turn;
        // The header holds the shared ends of closed pathways, so it is written once, with the
        // first row, and not for a pair.
        if (SharedData.Study.StudyIsInbreeding && row == 1) ShowPathListHeader(1);
        ShowCurrentPathway(SharedData.Study.StudyIsInbreeding);
    }

    // The text for a missing item differs from an empty caption, so a failed comparison tells the
    // two apart.
    std::string Caption(int window, int tag) {
        TControl* item = Item(window, tag);
        return item ? item->caption() : "<none>";
    }
    // A missing item counts as hidden; a test that needs the item to exist has to check that
    // separately.
    bool Visible(int window, int tag) {
        TControl* item = Item(window, tag);
        return item && item->visible();
    }
    // The entry for a power has tag 30 + power. The window must be open, as the item is used
    // without a null check.
    std::string EntryText(int power) {
        return static_cast<TEdit*>(Item(kTermWindow, 30 + power))->text();
    }
    std::string Prompt() { return Caption(kStudyBar, 50); }
    QColor RowColour(int row) { return Item(kPathList, row + 40)->fontColor(); }
    // The tests expect colour 1 for a row given as a clue, 2 for a traced row and 3 for the
    // selected one.
    QColor Named(int k) {
        const RGBColor c = SharedData.Colours.NamedColours[k];
        return QColor(ChannelToByte(c.red), ChannelToByte(c.green), ChannelToByte(c.blue));
    }
    // Types the counts into the coefficient window's entries and clicks "Done".
    void Answer(std::vector<std::pair<int, std::string>> typed) {
        // Entries that are not listed keep their text, so a second answer must set an earlier
        // count to 0 itself.
        for (auto [power, text] : typed)
            static_cast<TEdit*>(Item(kTermWindow, 30 + power))->setText(text);
        // The check is called directly, without a mouse click on the button.
        CheckCoefficientSum();
    }
    std::vector<int> ShownPowers() {
        std::vector<int> shown;
        for (int k = 1; k <= 10; ++k)
            if (Visible(kTermWindow, 30 + k)) shown.push_back(k);
        return shown;
    }
};

// ---- the list ----

TEST_F(AnswerWindowsTest, PreparedListHasThirtyHiddenRowsRightOfThePedigree) {
    StudyInbreedingOf(7);
    TForm* list = FindWindow(kPathList);
    ASSERT_NE(list, nullptr);
    const int components = list->componentCount();
    // First, second and last row stand for all. Row n has its number at tag n, its pathway at n +
    // 40 and its ancestor mark at n + 100; tag 40 is the header.
    for (int row : {1, 2, 30}) {
        ASSERT_NE(Item(kPathList, row), nullptr) << row;
        EXPECT_FALSE(Visible(kPathList, row));
        ASSERT_NE(Item(kPathList, row + 40), nullptr) << row;
        // The rectangle is the one left by the lookup of the pathway label just above. Rows are 12
        // pixels apart, so row 30 starts at 18 + 12 * 29 = 366.
        EXPECT_EQ(ToolboxGlobals.ItemRect.top, 18 + 12 * (row - 1));
        ASSERT_NE(Item(kPathList, row + 100), nullptr) << row;
    }
    EXPECT_EQ(Caption(kPathList, 30), "30.");
    EXPECT_TRUE(list->visible());
    ToolboxCall(tbGetWindowInfo, kPathList);
    // The rightmost box ends at 390, and the list must start at least 3 pixels beyond it.
    EXPECT_GE(ToolboxGlobals.ItemRect.left, 40 * 9 + 30 + 3);

    Traced({7, 5, 3, 1, 4, 6, 7}, 3);
    PreparePathList();  // the next choice empties the list and makes no new rows
    EXPECT_EQ(list->componentCount(), components);
    EXPECT_FALSE(Visible(kPathList, 1));
    EXPECT_FALSE(Visible(kPathList, 41));
    EXPECT_FALSE(Visible(kPathList, 101));
    EXPECT_FALSE(Visible(kPathList, 40));
}

TEST_F(AnswerWindowsTest, ClosedRowShowsTheMiddleAndFramesTheAncestor) {
    StudyInbreedingOf(7);
    Traced({7, 5, 3, 1, 4, 6, 7}, 3);
    EXPECT_EQ(Caption(kPathList, 40), "I G . . . H I ");
    EXPECT_TRUE(Visible(kPathList, 40));
    // Each position takes two characters, so seven make 14. The two positions at either end are
    // blank here because the header shows them.
    const std::string text = "    D A E     ";
    EXPECT_EQ(Caption(kPathList, 41), text);
    EXPECT_TRUE(Visible(kPathList, 1));
    EXPECT_TRUE(Visible(kPathList, 41));
    EXPECT_EQ(RowColour(1), Named(2));

    // Every character takes 7 pixels, so the header's letters and dots stand over the rows'
    // columns, and the mark frames the letter A, the ancestor, with room to its neighbours.
    TControl* row = Item(kPathList, 41);
    EXPECT_EQ(TextWidth(row->font(), text), 7 * static_cast<int>(text.size()));
    EXPECT_EQ(TextWidth(Item(kPathList, 40)->font(), "I G . "), 7 * 6);
    // Six characters stand before the A, so it starts at 33 + 42 = 75 and its mark runs from 73 to
    // 84.
    const int letterLeft = 33 + 7 * 6;
    ToolboxCall(tbGetItem, kPathList, 0, 0, 41);
    // Saved now, because the next tbGetItem overwrites ItemRect.
    const int rowTop = ToolboxGlobals.ItemRect.top;
    ASSERT_TRUE(Visible(kPathList, 101));
    ToolboxCall(tbGetItem, kPathList, 0, 0, 101);
    const Rect mark = ToolboxGlobals.ItemRect;
    EXPECT_EQ(mark.left, letterLeft - 2);
    EXPECT_EQ(mark.right, letterLeft + 9);
    EXPECT_EQ(mark.top, rowTop);
}

TEST_F(AnswerWindowsTest, FifteenPositionsFitTheRowAndTheWindow) {
    PedigreeData& ped = SharedData.Pedigree;
    for (int i = 1; i <= 15; ++i) ped.ReadingRank[i] = i == 3 ? 25 : 24;  // wide letters
    StudyInbreedingOf(7);
    std::vector<int> members;
    for (int i = 1; i <= 15; ++i) members.push_back(i);
    // The members form no real line of descent; only the length and the letter widths matter. Turn
    // 7 puts the ancestor at position 8, the middle.
    Traced(members, 7);
    ToolboxCall(tbGetItem, kPathList, 0, 0, 41);
    const Rect row = ToolboxGlobals.ItemRect;
    EXPECT_GE(row.right - row.left, TextWidth(Item(kPathList, 41)->font(), Caption(kPathList, 41)));
    EXPECT_LE(row.right, FindWindow(kPathList)->clientWidth());
}

TEST_F(AnswerWindowsTest, ClickingARowSelectsItsPathwayUnlessTheCoefficientWindowIsShown) {
    StudyInbreedingOf(7);
    Traced({7, 5, 3, 1, 4, 6, 7}, 3);
    Traced({7, 5, 3, 2, 4, 6, 7}, 3);
    // While the coefficient window is shown, a click on a row must change neither the selection
    // nor the colour.
    SharedData.Study.TermWindowShown = 1;
    Command(102, kPathList);
    EXPECT_EQ(SharedData.Pathways.PathRowSelected, 0);
    EXPECT_EQ(RowColour(2), Named(2));

    SharedData.Study.TermWindowShown = 0;
    Command(102, kPathList);  // the mark of row 2
    PathwayTables& t = SharedData.Pathways;
    // PathRowSelected only says that some row is selected; SelectedPathRow holds which one.
    EXPECT_EQ(t.PathRowSelected, 1);
    EXPECT_EQ(t.SelectedPathRow, 2);
    EXPECT_EQ(RowColour(2), Named(3));
    EXPECT_EQ(t.CurrentPathLength, 7);
    // Position 4 is the ancestor, the one member in which the two rows differ, so it shows which
    // pathway was copied.
    EXPECT_EQ(t.CurrentPathway[4], 2);

    Command(41, kPathList);  // row 1 takes the selection; row 2 gets its colour back
    EXPECT_EQ(t.SelectedPathRow, 1);
    EXPECT_EQ(RowColour(1), Named(3));
    EXPECT_EQ(RowColour(2), Named(2));
    EXPECT_EQ(t.CurrentPathway[4], 1);

    // A press on the copied pathway label of row 2 selects it; its number label does nothing.
    TForm& list = *FindWindow(kPathList);
    SendMouse(list, MouseAction::Press, QPoint(4, 18 + 12 + 5));
    SendMouse(list, MouseAction::Release, QPoint(4, 18 + 12 + 5));
    EXPECT_EQ(t.SelectedPathRow, 1);
    SendMouse(list, MouseAction::Press, QPoint(36, 18 + 12 + 5));
    SendMouse(list, MouseAction::Release, QPoint(36, 18 + 12 + 5));
    EXPECT_EQ(t.SelectedPathRow, 2);

    // Rows of an earlier choice are no longer in the list.
    t.PathRowSelected = 0;
    // With no pathways stored, row 2 lies beyond the count. Its items still exist, so the click
    // arrives and has to be ignored.
    t.numpaths = 0;
    t.CurrentPathLength = 0;
    Command(42, kPathList);
    EXPECT_EQ(t.PathRowSelected, 0);
    EXPECT_EQ(t.CurrentPathLength, 0);
}

// ---- Done and Clue ----

TEST_F(AnswerWindowsTest, DoneTooEarlyOffersTheClue) {
    StudyInbreedingOf(7);
    Traced({7, 5, 3, 1, 4, 6, 7}, 3);
    // Only the pathway through ancestor 1 is traced; the one through 2 is still missing.
    CheckPathwaysDone();
    EXPECT_EQ(Prompt(), "There are more pathways.  You can take a clue or try to find more.");
    EXPECT_TRUE(Visible(kStudyBar, 651));
    EXPECT_EQ(SharedData.Study.AllPathwaysFound, 0);
}

TEST_F(AnswerWindowsTest, DoneWithEveryPathwayGoesOnByTheKindOfStudy) {
    struct Case {
        bool inbreeding, coancestry;
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {true, false, "Good.  Now we will go on to calculate the inbreeding coefficient."},
        {false, true, "Good.  Now we will go on to calculate the coefficient of coancestry."},
        {false, false, "Good.  Now we will go on to calculate the coefficient of relationship."},
    };
    for (const Case& c : cases) {
        // Traced counts on from numpaths, so each case starts again at row 1.
        SharedData.Pathways.numpaths = 0;
        SharedData.Study.AllPathwaysFound = 0;
        if (c.inbreeding) {
            StudyInbreedingOf(7);
            Traced({7, 6, 4, 2, 3, 5, 7}, 3);  // against the finder's direction
            Traced({7, 6, 4, 1, 3, 5, 7}, 3);
        } else {
            // The pair is chosen as 3 and 4 but traced from 4 to 3: a pathway counts in either
            // direction.
            StudyPair(3, 4, c.coancestry);
            Traced({4, 2, 3}, 1);
            Traced({4, 1, 3}, 1);
        }
        // Both buttons are shown first, so finding them hidden afterwards proves that the check
        // hid them.
        ShowItem(kStudyBar, 650);
        ShowItem(kStudyBar, 651);
        CheckPathwaysDone();
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_TRUE(Visible(kStudyBar, 652));
        EXPECT_FALSE(Visible(kStudyBar, 650));
        EXPECT_FALSE(Visible(kStudyBar, 651));
        EXPECT_EQ(SharedData.Study.AllPathwaysFound, 1);
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(AnswerWindowsTest, DoneReportsMoreTracedThanComputed) {
    StudyPair(3, 4, false);
    Traced({3, 1, 4}, 1);
    Traced({3, 2, 4}, 1);
    // The repeated 3-2-4 makes three traced rows against two computed pathways.
    Traced({3, 2, 4}, 1);
    CheckPathwaysDone();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].second, "numpaths > cnumpaths");
    EXPECT_EQ(SharedData.Study.AllPathwaysFound, 0);
}

TEST_F(AnswerWindowsTest, FirstClueIsStoredBackwardsAndLaterCluesDoNotAsk) {
    StudyInbreedingOf(7);
    PathwayTables& t = SharedData.Pathways;
    // Queues the reply to the next question: 1000 accepts and 990 declines.
    AnswerModals({1000});
    ShowNextPathway();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].window, 223);
    EXPECT_EQ(modals[0].label40, "Want me to trace you out one pathway?");
    ASSERT_EQ(t.numpaths, 1);
    EXPECT_EQ(t.HintedRow[1], 1);
    // Computed pathway 1 is 7-5-3-1-4-6-7 with its ancestor 1 at position 3.
    EXPECT_EQ(tvl::testing::Calculation::Written(t.TracedPathways[1], t.TracedLength[1]),
              "7-6-4-1-3-5-7");
    // Reversing a pathway turns t steps up into length - 1 - t. Here that is 3 again, since the
    // ancestor is in the middle.
    EXPECT_EQ(t.CurrentPathTurn, 7 - 1 - 3);
    EXPECT_EQ(Caption(kPathList, 41), "    E A D     ");
    EXPECT_EQ(Caption(kPathList, 40), "I H . . . G I ");
    EXPECT_EQ(RowColour(1), Named(1));
    EXPECT_EQ(SharedData.Study.ConfirmHint, 0);
    EXPECT_EQ(Prompt(),
              "Continue tracing pathways.  Click 'Done' when you think you have traced all.");
    EXPECT_TRUE(Visible(kStudyBar, 650));

    ShowNextPathway();  // no question now; the second pathway in the same direction
    EXPECT_EQ(modals.size(), 1u);
    EXPECT_EQ(tvl::testing::Calculation::Written(t.TracedPathways[2], t.TracedLength[2]),
              "7-6-4-2-3-5-7");

    // With no pathway left to show, the clue adds no row and finishes the tracing instead.
    ShowNextPathway();
    EXPECT_EQ(t.numpaths, 2);
    EXPECT_EQ(Prompt(),
              "All pathways shown.  Now we will go on to calculate the inbreeding "
              "coefficient.");
    EXPECT_EQ(SharedData.Study.AllPathwaysFound, 1);
    EXPECT_TRUE(Visible(kStudyBar, 652));
}

TEST_F(AnswerWindowsTest, ClueAfterATraceAsksForAnExtraPathAndCancelAddsNothing) {
    StudyPair(3, 4, false);
    // Traced from 4 to 3, so the clue below must read 4-2-3 and not 3-2-4.
    Traced({4, 1, 3}, 1);
    AnswerModals({990});
    ShowNextPathway();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40, "Want me to show an extra path?");
    EXPECT_EQ(SharedData.Pathways.numpaths, 1);

    AnswerModals({1000});
    ShowNextPathway();  // the missing pathway, in the direction of the traced one
    PathwayTables& t = SharedData.Pathways;
    ASSERT_EQ(t.numpaths, 2);
    EXPECT_EQ(tvl::testing::Calculation::Written(t.TracedPathways[2], t.TracedLength[2]), "4-2-3");
}

// ---- the coefficient window ----

TEST_F(AnswerWindowsTest, InbredCousinChildShowsPowersTwoToEightAndAcceptsTheSum) {
    StudyInbreedingOf(7);
    SharedData.Study.TermsAnswered = 1;  // an earlier choice was answered
    OpenCoefficientEntry();
    EXPECT_EQ(ShownPowers(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    ToolboxCall(tbGetItem, kTermWindow, 0, 0, 35);
    // Columns are 60 pixels apart and start at the lowest power shown. With 2 first, power 5 is
    // three columns along, at 207.
    EXPECT_EQ(ToolboxGlobals.ItemRect.left, 27 + 60 * 3);
    EXPECT_EQ(ToolboxGlobals.ItemRect.top, 175);
    EXPECT_EQ(Caption(kTermWindow, 55), "5");
    EXPECT_TRUE(Visible(kTermWindow, 45));
    EXPECT_EQ(SharedData.Study.TermsAnswered, 0);
    EXPECT_EQ(SharedData.Study.TermWindowShown, 1);
    EXPECT_FALSE(FindWindow(kStudyBar)->visible());

    // Sets the menus as they are during an inbreeding study, so the last check can show that
    // answering leaves them so.
    DisableCommandMenus();
    EnableMenuItem(144, true);
    // Two terms at power 5 give 2/32 = 0.0625.
    Answer({{5, "2"}});
    EXPECT_EQ(Prompt(), "Good!    Inbreeding coefficient is");
    EXPECT_EQ(Caption(kStudyBar, 41), "0.0625");
    EXPECT_TRUE(Visible(kStudyBar, 653));
    EXPECT_TRUE(Visible(kStudyBar, 654));
    EXPECT_FALSE(Visible(kStudyBar, 652));
    EXPECT_EQ(SharedData.Terms.ComputedInbreeding, 0.0625);
    EXPECT_EQ(SharedData.Study.TermsAnswered, 1);
    EXPECT_EQ(SharedData.Study.TermWindowShown, 0);
    EXPECT_FALSE(FindWindow(kTermWindow)->visible());
    // While the study runs only its finish item is on.
    EXPECT_EQ(EnabledAmong(kCommandItems), std::vector<int>{144});
}

TEST_F(AnswerWindowsTest, WrongSumOffersTryAgainAndKeepsTheEntries) {
    StudyInbreedingOf(7);
    OpenCoefficientEntry();
    DisableCommandMenus();
    // One term gives 1/32 = 0.03125, half the right value.
    Answer({{5, "1"}});
    EXPECT_EQ(Prompt(),
              "Sorry.  There is a problem.  Would you like to try again, or for me to "
              "give you the answer?");
    EXPECT_TRUE(Visible(kStudyBar, 675));
    EXPECT_TRUE(Visible(kStudyBar, 676));
    EXPECT_FALSE(Visible(kStudyBar, 41));
    EXPECT_EQ(SharedData.Study.TermsAnswered, 0);
    EXPECT_EQ(SharedData.Terms.TermEntries[5], 1);
    EXPECT_EQ(EntryText(5), "1");
    EXPECT_EQ(EnabledAmong(kCommandItems), std::vector<int>{144});

    // One term at power 4 is 1/16 = 0.0625. Power 5 has to go back to 0, or its old count would be
    // added; the check judges the sum, not the single counts.
    Answer({{5, "0"}, {4, "1"}});  // the same value in other counts
    EXPECT_EQ(Prompt(), "Good!    Inbreeding coefficient is");
}

TEST_F(AnswerWindowsTest, PairScalesShowTheirPowersAndCheckTheirValue) {
    struct Case {
        bool coancestry;
        std::vector<int> powers;
        int power;
        std::string prompt;
    };
    // Parent and offspring share one pathway of one step: 1/2 as relationship, one term at power
    // 1, and 1/4 as coancestry, one term at power 2.
    const std::vector<Case> cases = {
        {false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, "Good!    Coefficient of relationship is"},
        {true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, "Good!    Coefficient of coancestry is"},
    };
    for (const Case& c : cases) {
        // No pathway is traced, because the answer is checked against the computed terms.
        StudyPair(1, 3, c.coancestry);  // parent and offspring
        OpenCoefficientEntry();
        EXPECT_EQ(ShownPowers(), c.powers);
        Answer({{c.power, "1"}});
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(Caption(kStudyBar, 41), c.coancestry ? "0.2500" : "0.5000");
    }
}

TEST_F(AnswerWindowsTest, ReopenedWindowStartsFromZeroWithItsInstructions) {
    StudyInbreedingOf(7);
    OpenCoefficientEntry();
    Answer({{5, "2"}});
    // Hiding the instructions and disabling an entry imitates a window that has shown the
    // computer's answers; reopening must undo both.
    HideItem(kTermWindow, 71);
    ToolboxCall(tbDisableItem, kTermWindow, 0, 0, 35);
    OpenCoefficientEntry();  // the next individual reuses the window
    EXPECT_EQ(EntryText(5), "0");
    EXPECT_TRUE(Item(kTermWindow, 35)->enabled());
    EXPECT_TRUE(Visible(kTermWindow, 71));
    EXPECT_FALSE(Visible(kTermWindow, 11));
    EXPECT_FALSE(Visible(kTermWindow, 72));
    EXPECT_EQ(SharedData.Terms.TermEntries[5], 0);

    // Released after an answer: the next choice gets a fresh window that works.
    ToolboxCall(tbDisposeWindow, kTermWindow);
    // The window is gone now, so this call has to build a new one rather than reuse it.
    OpenCoefficientEntry();
    ASSERT_NE(FindWindow(kTermWindow), nullptr);
    EXPECT_TRUE(FindWindow(kTermWindow)->visible());
    EXPECT_EQ(SharedData.Study.TermWindowOpen, 1);
    Answer({{5, "2"}});
    EXPECT_EQ(Prompt(), "Good!    Inbreeding coefficient is");
}

TEST_F(AnswerWindowsTest, FormulaWindowShowsTheStudysFormula) {
    struct Case {
        bool inbreeding, coancestry;
        int shown;
    };
    for (const Case& c : {Case{true, false, 41}, Case{false, true, 42}, Case{false, false, 43}}) {
        SharedData.Study.StudyIsInbreeding = c.inbreeding;
        SharedData.Study.PairUsesCoancestry = c.coancestry;
        std::vector<int> visible;
        // The responder runs while the window is up. Visibility is collected there because the
        // window no longer exists once ShowFormulaWindow returns.
        TestSeams().modalResponder = [&](TForm& form) {
            for (int tag : {41, 42, 43})
                if (Visible(form.tag(), tag)) visible.push_back(tag);
            return mrOk;
        };
        ShowFormulaWindow();
        EXPECT_EQ(visible, std::vector<int>{c.shown});
        EXPECT_EQ(FindWindow(350), nullptr);
    }
}

}  // namespace
}  // namespace tvl::test
