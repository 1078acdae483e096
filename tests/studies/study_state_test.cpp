// Starting, choosing and finishing studies on the offscreen main window.
#include "studies/study_state.h"

#include <gtest/gtest.h>

#include <array>

#include "study_fixture.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {
namespace {

using test::StudyTest;

StudyState& Study() {
    return SharedData.Study;
}

// The command items that a running study holds off (the chromosome items only in simulation).
constexpr std::initializer_list<int> kStudyHeldItems = {131, 132, 133, 134, 138, 139,
                                                        143, 144, 146, 148, 149, 150};

TEST_F(StudyTest, GeneSharingStartsAndFinishes) {
    Load(1);
    StartSharing();
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Prompt(), "Click on the first individual");
    for (int tag : {650, 651, 652, 653, 654, 675, 676, 41}) EXPECT_FALSE(StudyBarShows(tag)) << tag;
    EXPECT_FALSE(Shown(920));
    EXPECT_FALSE(Shown(930));
    EXPECT_EQ(Item(910)->caption(), "Finish gene sharing");
    EXPECT_EQ(EnabledAmong(kStudyHeldItems), std::vector<int>{143});
    EXPECT_TRUE(Shown(401));  // the letters name the individuals

    ChoosePair(3, 4);
    EXPECT_EQ(Study().SharingStage, 3);
    EXPECT_TRUE(Shown(778));
    EXPECT_TRUE(Shown(779));
    // The frame stands 5 pixels round the symbol and takes the letter beside it in, so that
    // its line does not cross the letter.
    const Rect& box = SharedData.Pedigree.IndividualBox[3];
    TControl* frame = Item(778);
    EXPECT_EQ(frame->left(), box.left - 5);
    EXPECT_EQ(frame->top(), box.top - 5);
    EXPECT_EQ(frame->height(), box.bottom - box.top + 10);
    TControl* letter = Item(400 + SharedData.Pedigree.ReadingRank[3]);
    EXPECT_GE(frame->left() + frame->width(), letter->left() + letter->width() + 5);

    StartSharing();  // the same button finishes
    EXPECT_EQ(Study().SharingStage, 0);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_EQ(Item(210, 50), nullptr);
    EXPECT_EQ(Item(910)->caption(), "Study gene sharing");
    EXPECT_TRUE(Shown(920));
    EXPECT_TRUE(Shown(930));
    EXPECT_FALSE(Shown(778));
    EXPECT_FALSE(Shown(779));
    EXPECT_FALSE(Shown(401));
    EXPECT_TRUE(Enabled(144));
    EXPECT_TRUE(Enabled(143));
}

TEST_F(StudyTest, InbreedingNeedsAnInbredIndividualInCalculation) {
    Load(3);                               // multiple mating: nobody inbred
    SharedData.Pedigree.IsInbred[20] = 1;  // left by a larger pedigree
    StartInbreeding();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].window, 399);
    EXPECT_EQ(Study().InbreedingStage, 0);
    EXPECT_EQ(Item(210, 50), nullptr);
    EXPECT_EQ(Menu(144)->caption(), "Study inbreeding");
    EXPECT_TRUE(Enabled(143));
}

TEST_F(StudyTest, InbreedingStartsAndFinishesWithItsButtonCaption) {
    Load(1);
    StartInbreeding();
    EXPECT_EQ(Study().InbreedingStage, 1);
    EXPECT_EQ(Prompt(), "Click on an individual whose inbreeding you wish to study");
    EXPECT_FALSE(Shown(910));
    EXPECT_EQ(Item(920)->caption(), "Finish inbreeding");
    EXPECT_EQ(EnabledAmong(kStudyHeldItems), std::vector<int>{144});
    StartInbreeding();
    EXPECT_EQ(Study().InbreedingStage, 0);
    EXPECT_EQ(Item(920)->caption(), "Study inbreeding");
    EXPECT_EQ(Menu(144)->caption(), "Study inbreeding");
    EXPECT_TRUE(Shown(910));
    EXPECT_FALSE(Shown(777));
}

// A traced pathway of an earlier pedigree is never redrawn over the next one.
TEST_F(StudyTest, StalePathwayOfAnEarlierPedigreeIsForgotten) {
    Load(1);
    StartSharing();
    ChoosePair(5, 8);  // 8 is a parent of 5, and no individual of the next pedigree
    Trace({5, 8});
    ASSERT_EQ(SharedData.Pathways.numpaths, 1);
    StartSharing();
    Load(3);  // multiple mating: seven individuals
    StartSharing();
    EXPECT_EQ(SharedData.Pathways.CurrentPathLength, 0);
    ChoosePair(2, 3);
    Trace({2, 1, 3});
    EXPECT_EQ(SharedData.Pathways.numpaths, 1);
}

// Simulation mode: every set present, one chromosome of four units.
class SimulationStudyTest : public StudyTest {
  protected:
    void SetUp() override {
        StudyTest::SetUp();
        Load(1);
        SharedData.App.SimulationMode = 1;
        SimulationState& sim = SharedData.Simulation;
        sim.MultipleChromosomes = 0;
        sim.ChromosomeCount = 4;
        for (int i = 1; i <= SharedData.Pedigree.IndividualCount; ++i) {
            sim.SetPresent[i][1] = sim.SetPresent[i][2] = 1;
            for (int u = 1; u <= 4; ++u) {
                sim.ChromosomeSets[i][1][u] = 100 + i;
                sim.ChromosomeSets[i][2][u] = 200 + i;
            }
        }
    }
    void SetUnits(int i, int set, std::array<int, 4> units) {
        for (int u = 1; u <= 4; ++u) SharedData.Simulation.ChromosomeSets[i][set][u] = units[u - 1];
    }
    // "Next" of the answer window once an answer has been checked.
    void LeaveAnswerWindow() {
        ASSERT_EQ(Study().AnswerWindowOpen, 1);
        Study().AnswerChecked = 1;
        Command(970, 342);
        ASSERT_EQ(Study().AnswerWindowOpen, 0);
    }
    std::array<int, 4> Dimmed(int row) {
        std::array<int, 4> flags{};
        for (int u = 0; u < 4; ++u) flags[u] = SharedData.Simulation.DimUnit[row][u];
        return flags;
    }
};

TEST_F(SimulationStudyTest, PairChoiceSharedUnitsAndTheNextChoice) {
    SetUnits(3, 1, {1, 1, 2, 2});
    SetUnits(4, 1, {1, 2, 2, 1});
    StartSharing();
    ClickSymbol(3);
    EXPECT_EQ(Study().SharingStage, 2);
    EXPECT_EQ(Prompt(), "Click on the second individual");
    ClickSymbol(3);  // the first again: the choice starts over
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_FALSE(Shown(778));

    ChoosePair(3, 4);
    EXPECT_EQ(Study().SharingStage, 3);
    EXPECT_EQ(Study().PairSecond, 4);
    EXPECT_FALSE(FindWindow(210)->visible());
    EXPECT_EQ(SharedData.Terms.PairTerms[3], 2);  // sibs: two pathways of three

    ShowIdenticalChromosomes();
    EXPECT_EQ(Prompt(), "Identical regions are shown.  Click again to display complete genotypes.");
    // The rows hold the flags of the second individual, drawn last.
    EXPECT_EQ(Dimmed(1), (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(Dimmed(2), (std::array<int, 4>{1, 1, 1, 1}));

    ClickSymbol(4);  // the answer window is open: clicks on symbols wait
    EXPECT_EQ(Study().SharingStage, 3);
    LeaveAnswerWindow();
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_EQ(Study().PairSecond, 0);
    EXPECT_EQ(Dimmed(1), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(FindWindow(210)->visible());
    EXPECT_EQ(Prompt(), "You can either select another pairs of individuals or finish the study "
                        "of gene sharing for this pedigree.");
}

TEST_F(SimulationStudyTest, TourPairWithAnInbredMemberRaisesBothQuestions) {
    StartSharing();
    Study().TourRelationship = 1;  // parent and offspring: 5 and her inbred child 7
    modals.clear();
    AnswerModals({990, 990});  // "Continue" twice
    ChoosePair(5, 7);
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[0].window, 335);
    EXPECT_EQ(modals[1].window, 335);
    EXPECT_EQ(Study().UseCoancestry, 1);
    EXPECT_EQ(Study().SharingStage, 3);

    LeaveAnswerWindow();  // back to choosing: on the coancestry scale only the tour's question comes
    EXPECT_EQ(Study().TourRelationship, 2);  // the answer moved the tour on
    Study().TourRelationship = 3;            // grandparent and grandchild: 3 and inbred 7
    modals.clear();
    AnswerModals({1000});  // "Go back"
    ChoosePair(3, 7);
    EXPECT_EQ(modals.size(), 1u);
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_FALSE(Shown(779));

    StartSharing();  // finishing leaves the tour as well
    EXPECT_EQ(Study().TourRelationship, 0);
    EXPECT_FALSE(Checked(146));
}

TEST_F(SimulationStudyTest, HaploidMalesAreRefused) {
    SharedData.Simulation.HaploDiploidyMode = 1;
    int male = 0;
    for (int i = 1; i <= SharedData.Pedigree.IndividualCount && !male; ++i)
        if (SharedData.Pedigree.IndividualSex[i] == Male) male = i;
    ASSERT_NE(male, 0);
    StartSharing();
    ClickSymbol(male);
    EXPECT_EQ(AlertTexts(),
              std::vector<std::string>{"Sorry - no relationships involving haploid males "});
    EXPECT_EQ(Study().SharingStage, 1);
    StartSharing();
    StartInbreeding();
    ClickSymbol(male);
    EXPECT_EQ(AlertTexts().back(), "No inbreeding is possible in haploid males ");
    EXPECT_EQ(Study().InbreedingStage, 1);
}

TEST_F(SimulationStudyTest, InbreedingShowsOnlyIdenticalUnits) {
    SetUnits(7, 1, {1, 2, 3, 4});
    SetUnits(7, 2, {1, 5, 3, 6});
    SharedData.Simulation.DimUnit[1][0] = 1;  // left over from an earlier individual
    StartInbreeding();
    ClickSymbol(7);
    EXPECT_EQ(Study().InbreedingStage, 2);
    EXPECT_EQ(Study().InbreedingIndividual, 7);
    EXPECT_EQ(Dimmed(1), (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(Dimmed(2), (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(Prompt(),
              "Only identical regions are shown.  Click again to display complete genotypes.");
    LeaveAnswerWindow();
    EXPECT_EQ(Study().InbreedingStage, 1);
    EXPECT_EQ(Dimmed(1), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(Shown(777));

    SetUnits(8, 2, {5, 6, 7, 8});
    ClickSymbol(8);
    EXPECT_EQ(Prompt(),
              "There are no identical regions.  Click again to display complete genotypes.");
    StartInbreeding();  // finishing restores every unit
    EXPECT_EQ(Study().InbreedingStage, 0);
    EXPECT_EQ(Dimmed(1), (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tvl
