// Where the study bar, the path list, the questions and the coefficient window of a calculation
// study stand: on the screen, clear of the individuals they concern and of the menu bar.
#include "tests/studies/calculation_window_place_fixture.h"

namespace tvl::test {
namespace {

// Set up as the chooser does it, in a main window of the usable screen's size: the study bar
// leaves the row of command buttons free and stays on the screen.
TEST_F(CalculationStudyTest, StudyBarLeavesTheCommandButtonsFree) {
    ToolboxCall(tbShowWindow, 753);
    ToolboxCall(tbSizeWindow, 753, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    struct Case {
        const char* name;
        int pedigree;
        std::vector<int> studies;  // nobody of the multiple-mating pedigree is inbred
        int lowestTop;             // the child, 7, moved down to this top; 0: as stored
    };
    const Case cases[] = {
        {"first cousins", 1, {910, 920}, 0},
        {"sib mating", 2, {910, 920}, 0},
        {"multiple mating", 3, {910}, 0},
        {"self-fertilisation", 4, {910, 920}, 0},
        // The largest free area then reaches down to the buttons.
        {"first cousins' child low", 1, {910, 920}, 480},
    };
    for (const Case& c : cases) {
        SharedData.App.ChooserChoice = c.pedigree;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        if (c.lowestTop) {
            Rect& box = SharedData.Pedigree.IndividualBox[7];
            OffsetRect(box, 0, c.lowestTop - box.top);
            RedrawIndividualSymbols();
        }
        for (int study : c.studies) {
            SCOPED_TRACE(std::string(c.name) + ", button " + std::to_string(study));
            Click(753, study);
            ASSERT_TRUE(WindowShown(kStudyBar));
            EXPECT_EQ(ButtonsUnder(kStudyBar), std::vector<int>{});
            EXPECT_TRUE(OnUsableScreen(kStudyBar));
            Click(753, study);
        }
    }
}

TEST_F(CalculationStudyTest, PathListStandsRightOfTheLettersAndOnTheScreen) {
    struct Case {
        const char* name;
        int pedigree, first, second;
        int movedRight;  // individual 9's box moved to this right edge, 0: as stored
    };
    const Case cases[] = {
        {"first cousins", 1, 3, 4, 0},
        {"sib mating", 2, 3, 4, 0},
        {"multiple mating", 3, 2, 3, 0},
        {"a symbol at the screen's right edge", 1, 3, 4, 992},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.pedigree);
        if (c.movedRight) {
            SharedData.Pedigree.IndividualBox[9] = Rect{c.movedRight - 32, 105, c.movedRight, 137};
            RedrawIndividualSymbols();
        }
        Click(753, 910);
        ChoosePairByPresses(c.first, c.second);
        ASSERT_EQ(SharedData.Study.SharingStage, 3);
        ToolboxCall(tbGetWindowInfo, kPathList);
        const Rect list = ToolboxGlobals.ItemRect;
        EXPECT_GE(list.left, 5);
        EXPECT_LE(list.right, ToolboxProgram.UsableWidth);
        if (!c.movedRight) {
            const PedigreeData& ped = SharedData.Pedigree;
            for (int i = 1; i <= ped.IndividualCount; ++i) {
                EXPECT_GT(list.left, ped.IndividualBox[i].right) << i;
                ASSERT_TRUE(Shown(400 + ped.ReadingRank[i])) << i;
                EXPECT_GT(list.left, ToolboxGlobals.ItemRect.right) << "letter of " << i;
            }
        }
        Click(753, 910);
    }
}

class StoredPedigreeWindowPlaceTest : public CalculationWindowPlaceTest,
                                      public ::testing::WithParamInterface<int> {};

// Each individual and pair that a study can take on the stored pedigree, as stored and drawn
// low: the questions about the choice and the coefficient window leave the chosen individuals
// and the menu bar free and stay on the screen.
TEST_P(StoredPedigreeWindowPlaceTest, QuestionsAndCoefficientWindowLeaveTheChoiceFree) {
    for (bool low : {false, true}) {
        SCOPED_TRACE(low ? "drawn low" : "as stored");
        SetUpStored(GetParam(), low);
        const int n = SharedData.Pedigree.IndividualCount;
        for (int i = 1; i <= n; ++i) {
            if (!SharedData.Pedigree.IsInbred[i]) continue;
            SCOPED_TRACE("inbreeding of " + std::to_string(i));
            Click(753, 920);
            AnswerModals({1000});
            ClickIndividual(i);
            if (SharedData.Study.InbreedingStage == 2) TraceAllAndGoOn();
            ExpectWindowsClearOf({i});
            Click(753, 920);
        }
        for (int p = 1; p <= n; ++p) {
            for (int q = p + 1; q <= n; ++q) {
                SCOPED_TRACE("pair " + std::to_string(p) + ", " + std::to_string(q));
                Click(753, 910);
                SharedData.Study.UseCoancestry = 0;
                AnswerModals({990, 1000});  // on with coancestry, on past 20 pathways
                ChoosePairByPresses(p, q);
                if (SharedData.Study.SharingStage == 3) TraceAllAndGoOn();
                ExpectWindowsClearOf({p, q});
                Click(753, 910);
            }
        }
    }
}

// The question before a clue and the path list, on the pedigree as stored and drawn low, leave
// the chosen individuals and the menu bar free.
TEST_F(CalculationWindowPlaceTest, ClueQuestionAndPathListLeaveTheChoiceFree) {
    constexpr int kPathList = 220;
    for (bool low : {false, true}) {
        SCOPED_TRACE(low ? "drawn low" : "as stored");
        SetUpStored(1, low);
        const auto clue = [this](std::initializer_list<int> chosen,
                                 std::initializer_list<int> traced) {
            Drag(traced);
            Click(kStudyBar, 650);  // too early: the clue is offered
            asked.clear();
            Click(kStudyBar, 651);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].first, 223);
            ExpectWindowsClearOf(chosen);
            ASSERT_TRUE(WindowShown(kPathList));
            EXPECT_EQ(CoveredBy(FrameOf(*FindWindow(kPathList)), *main, chosen), "");
        };
        Click(753, 920);
        ClickIndividual(7);
        clue({7}, {7, 5, 3, 1, 4, 6, 7});
        Click(753, 920);
        Click(753, 910);
        SharedData.Study.UseCoancestry = 1;
        ChoosePairByPresses(5, 6);
        clue({5, 6}, {5, 3, 1, 4, 6});
        Click(753, 910);
    }
}

INSTANTIATE_TEST_SUITE_P(StoredPedigrees, StoredPedigreeWindowPlaceTest,
                         ::testing::Values(1, 2, 3));

// The coefficient window of an answered pair, kept for the next pair: where it stands on the
// screen clear of the next pair and the path list, it stays, also where the student moved it
// partly out of the main window; where it covers the next pair (the child drawn low), it moves
// off it. Windows framed as a window manager frames them, on a screen larger than the main window.
TEST_F(CalculationWindowPlaceTest, CoefficientWindowKeptFromTheLastChoiceStaysWhereItIsFree) {
    struct Case {
        const char* name;
        QPoint movedTo;  // where the student drags its frame's corner; (0, 0): not moved
        int childTop;    // the child's symbol moved down to this top; 0: as stored
        bool stays;
    };
    const Case cases[] = {
        {"kept at the foot of the main window", {}, 0, true},
        {"moved partly past the main window's right edge", {600, 650}, 0, true},
        {"kept over the child of the next pair", {}, 480, false},
    };
    PlaceMainWindow(*main, {"where the program puts it, large screen", 1280, 1024, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpStored(1, false);
        if (c.childTop) {
            Rect& child = SharedData.Pedigree.IndividualBox[7];
            OffsetRect(child, 0, c.childTop - child.top);
            RedrawIndividualSymbols();
        }
        ChooseStudy(910);
        SharedData.Study.UseCoancestry = 0;
        ChoosePairByPresses(3, 4);
        TraceAllAndGoOn();
        TForm* window = FindWindow(kCoefficientWindow);
        if (!c.movedTo.isNull()) {
            // The window manager moves the frame; the client area follows inside it.
            const QPoint client = window->formWidget()->geometry().topLeft();
            window->formWidget()->move(client + c.movedTo - FrameOf(*window).topLeft());
        }
        const QPoint kept = FrameOf(*window).topLeft();
        Type(2, "2");
        Click(kCoefficientWindow, 674);
        ASSERT_EQ(Prompt(), kRelationshipRight);
        Click(kStudyBar, 654);
        SharedData.Study.UseCoancestry = 1;
        ChoosePairByPresses(5, 7);
        TraceAllAndGoOn();
        EXPECT_EQ(FrameOf(*window).topLeft() == kept, c.stays);
        if (!c.movedTo.isNull()) EXPECT_FALSE(FrameOf(*main).contains(FrameOf(*window)));
        ExpectWindowsClearOf({5, 7});
        ChooseStudy(910);
    }
}

// On the first-cousin pedigree as stored and drawn low, and on the self-fertilisation pedigree
// drawn in one column: the study bar lies on the screen clear of every individual and of the
// command buttons, and a click on each individual that the screen shows reaches it.
TEST_P(MovedMainWindowTest, StudyBarLeavesEveryIndividualToItsClick) {
    const std::pair<int, bool> pedigrees[] = {{1, false}, {1, true}, {4, false}};
    for (const auto& [k, low] : pedigrees) {
        SCOPED_TRACE("pedigree " + std::to_string(k) + (low ? ", drawn low" : ""));
        SetUpStored(k, low);
        std::vector<int> everyone;
        for (int i = 1; i <= SharedData.Pedigree.IndividualCount; ++i) everyone.push_back(i);
        ChooseStudy(910);
        ASSERT_TRUE(WindowShown(kStudyBar));
        const QRect bar = FrameOf(*FindWindow(kStudyBar));
        EXPECT_EQ(CoveredBy(bar, *main, {}), "");  // the screen's edge, the menu bar
        EXPECT_EQ(IndividualsUnder(bar, *main, everyone), std::vector<int>{});
        EXPECT_EQ(ButtonsUnder(kStudyBar), std::vector<int>{});
        for (int i : everyone) {
            QPoint centre;
            if (!CentreOnScreen(i, centre)) continue;
            SCOPED_TRACE("individual " + std::to_string(i));
            EXPECT_EQ(WindowOver(centre, {kStudyBar}), 0);
            ClickIndividual(i);
            EXPECT_EQ(SharedData.Study.PairFirst, i);
            ChooseStudy(910);
            ChooseStudy(910);
        }
        ChooseStudy(910);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, MovedMainWindowTest, ::testing::ValuesIn(MainWindowPlaces()));

}  // namespace
}  // namespace tvl::test
