// Choosing pairs and individuals in calculation mode, and tracing pathways with a scripted mouse.
#include "studies/pathway_tracing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "classlib/form.h"
#include "studies/study_state.h"
#include "study_fixture.h"
#include "tests/studies/calculation_fixture.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {
namespace {

using test::StudyTest;

StudyState& Study() {
    return SharedData.Study;
}
PathwayTables& Tables() {
    return SharedData.Pathways;
}

const char* const kFirstPrompt = "Click on the first individual";
const char* const kTraceOn =
    "Continue tracing pathways.  Click 'Done' when you think you have traced all.";

// First cousins: 1 and 2 parents of 3 and 4; 5 child of 3 and 8, 6 of 4 and 9, 7 of 5 and 6.
class SharingTraceTest : public StudyTest {
  protected:
    void SetUp() override {
        StudyTest::SetUp();
        Load(1);
        StartSharing();
        ChoosePair(3, 4);
        ASSERT_EQ(Study().SharingStage, 3);
    }
};

TEST_F(StudyTest, PairWithoutPathwaysGoesBackToTheFirstChoice) {
    Load(1);
    StartSharing();
    ChoosePair(8, 9);
    EXPECT_EQ(
        Prompt(),
        "Unfortunately you have chosen two unrelated individuals.  Try again.    Click on the "
        "first individual.");
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_EQ(Study().PairSecond, 0);
    EXPECT_FALSE(Shown(778));
    EXPECT_FALSE(Shown(779));
}

TEST_F(StudyTest, PairsWithManyPathwaysAreRefusedOrConfirmed) {
    Load(2);  // sib mating: 9 and 10 sibs, 11 their inbred daughter
    StartSharing();
    AnswerModals({990});  // "Continue" in the coancestry question
    ChoosePair(11, 9);
    EXPECT_GT(Tables().cnumpaths, 30);
    EXPECT_EQ(Study().UseCoancestry, 1);
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Prompt(), kFirstPrompt);

    modals.clear();
    AnswerModals({990});  // Cancel the question on more than 20 pathways
    ChoosePair(9, 10);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].window, 223);
    EXPECT_EQ(modals[0].label40,
              "There are more than 20 pathways connecting these individuals.  Are you sure that "
              "you want to try to find all of these?");
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);

    AnswerModals({1000});
    ChoosePair(9, 10);
    EXPECT_EQ(Study().SharingStage, 3);
    EXPECT_EQ(Study().PairFirst, 9);
    EXPECT_EQ(Study().PairSecond, 10);
    EXPECT_NE(FindWindow(220), nullptr);
}

// 30 and 31 of the dense pedigree share thousands of pathways; the pair is refused once
// the finder has found the 31st.
TEST_F(StudyTest, PairWithThousandsOfPathwaysIsRefusedWithoutFindingThemAll) {
    testing::Calculation full(testing::DensePedigree());
    full.FindPair(30, 31);
    ASSERT_GT(full.Tables().cnumpaths, 1000);

    Load(1);
    UseGridPedigree(testing::DensePedigree());
    StartSharing();
    AnswerModals({990});  // "Continue" in the coancestry question
    ChoosePair(30, 31);
    EXPECT_EQ(Tables().cnumpaths, 31);
    EXPECT_EQ(Tables().AllPathways.Count, 31);
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_EQ(Prompt(), kFirstPrompt);
    EXPECT_EQ(FindWindow(220), nullptr);
}

TEST_F(StudyTest, GoingBackFromTheCoancestryQuestionTestsNothing) {
    Load(1);
    StartSharing();
    ChoosePair(3, 4);
    Command(654, 210);  // on to another pair
    const int shownBefore = Study().IntroShownCount;
    modals.clear();
    AnswerModals({1000});  // "Go back"
    ChoosePair(5, 7);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].window, 335);
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_EQ(Study().UseCoancestry, 0);
    EXPECT_EQ(Study().IntroShownCount, shownBefore + 1);
    EXPECT_EQ(Prompt(), kFirstPrompt);
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(Shown(779));

    ChoosePair(3, 4);
    EXPECT_EQ(Study().SharingStage, 3);
    EXPECT_EQ(Tables().cnumpaths, 2);
}

TEST_F(SharingTraceTest, AcceptedRepeatedAndReversedPathways) {
    Trace({3});  // released on the start: nothing happens
    EXPECT_EQ(Tables().numpaths, 0);
    EXPECT_TRUE(alerts.empty());

    Trace({3, 1, 4});
    EXPECT_EQ(Tables().numpaths, 1);
    EXPECT_EQ(Traced(1), "3-1-4");
    EXPECT_EQ(SharedData.Pedigree.PedigreeChanged, 0) << "a traced pathway changes no pedigree";
    EXPECT_EQ(Tables().CurrentPathTurn, 1);
    EXPECT_EQ(Prompt(), kTraceOn);
    EXPECT_TRUE(StudyBarShows(650));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(MouseIsDown, 0);

    Trace({4, 2, 3});  // from the other end: stored the first pathway's way round
    EXPECT_EQ(Traced(2), "3-2-4");
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Pathway has been reversed for consistency"});
    Trace({4, 1, 3});
    EXPECT_EQ(AlertTexts().back(), "Same pathway has been traced previously");
    EXPECT_EQ(Tables().numpaths, 2);
    EXPECT_EQ(Tables().PathRowSelected, 1);
    EXPECT_EQ(Tables().SelectedPathRow, 1);
    // The reversal notice comes once for each choice.
    const std::vector<std::string> texts = AlertTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(),
                         std::string("Pathway has been reversed for consistency")),
              1);
}

TEST_F(SharingTraceTest, RefusedTracesAndTheClue) {
    Trace({3, 1, 3, 1});  // forward, back, forward: one step, short of 4
    EXPECT_EQ(Tables().CurrentPathLength, 2);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Not a correct pathway between individuals"});
    EXPECT_EQ(Study().TraceTries, 1);
    EXPECT_FALSE(StudyBarShows(651));
    Trace({3, 5});
    Trace({4, 6, 7});
    EXPECT_EQ(Study().TraceTries, 3);
    EXPECT_TRUE(StudyBarShows(651));
    EXPECT_EQ(Tables().numpaths, 0);
    EXPECT_EQ(Study().SharingStage, 3);
}

TEST_F(SharingTraceTest, FramesStartTracesAndTheLoopEndsWithTheButton) {
    Trace({3, 1, 4}, 778);
    EXPECT_EQ(Tables().numpaths, 1);
    EXPECT_EQ(Traced(1), "3-1-4");
    // The flag left set by a release that no handler saw: the button is up, the loop ends.
    MouseIsDown = 1;
    MouseAt(Centre(2));
    Command(779, 753);
    EXPECT_EQ(MouseIsDown, 0);
    EXPECT_EQ(Tables().numpaths, 1);
    EXPECT_EQ(Tables().CurrentPathLength, 1);
}

class InbreedingTraceTest : public StudyTest {
  protected:
    void SetUp() override {
        StudyTest::SetUp();
        Load(1);
        StartInbreeding();
    }
    void Choose(int i) {
        MouseAt(Centre(i));
        ClickSymbol(i);
    }
};

TEST_F(InbreedingTraceTest, ClosedPathwaysOfTheCousinsChild) {
    Choose(7);
    ASSERT_EQ(Study().InbreedingStage, 2);
    EXPECT_EQ(Study().InbreedingIndividual, 7);
    EXPECT_EQ(Prompt(),
              "Trace out a closed pathway.  Start by clicking on the chosen individual, hold down "
              "the mouse button, and trace around the pathway.");
    EXPECT_TRUE(Shown(777));
    Trace({7, 5, 3});
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Not a closed pathway"});
    Trace({7, 5, 3, 1, 4, 6, 7});
    EXPECT_EQ(Tables().numpaths, 1);
    EXPECT_EQ(Traced(1), "7-5-3-1-4-6-7");
    EXPECT_EQ(Tables().CurrentPathTurn, 3);
    Trace({7, 6, 4, 2, 3, 5, 7}, 777);  // from the marker, the other way round
    EXPECT_EQ(Traced(2), "7-5-3-2-4-6-7");
    // Every trace started counts; a refused one shows the clue once more than two have.
    EXPECT_EQ(Study().TraceTries, 3);
    EXPECT_FALSE(StudyBarShows(651));
    Trace({7, 6});
    EXPECT_EQ(Study().TraceTries, 4);
    EXPECT_TRUE(StudyBarShows(651));
}

TEST_F(InbreedingTraceTest, ClickOnlyCountsOnTheSymbolAndMarkerKeepsItsIndividual) {
    MouseAt({0, 0});
    ClickSymbol(7);  // the pointer has left the symbol
    EXPECT_EQ(Study().InbreedingStage, 1);
    EXPECT_FALSE(Shown(777));

    const char* noInbreeding =
        "Unfortunately you have chosen an individual who has no inbreeding.  Try another.";
    Choose(1);
    EXPECT_EQ(Prompt(), noInbreeding);
    EXPECT_TRUE(Shown(777));
    Choose(7);
    Trace({7, 5, 3, 1, 4, 6, 7});
    Command(654, 210);  // on to another individual: the study forgets 7
    Choose(1);
    EXPECT_EQ(Prompt(), noInbreeding);
    ShowStudyPrompt(301, 1);
    const Rect& box = SharedData.Pedigree.IndividualBox[1];
    MouseAt({box.left - 3, box.top - 3});  // on the marker's ring
    Command(777, 753);
    EXPECT_EQ(Prompt(), noInbreeding);
    EXPECT_EQ(Study().InbreedingStage, 1);
    EXPECT_EQ(Study().InbreedingIndividual, 0);
}

}  // namespace
}  // namespace tvl
