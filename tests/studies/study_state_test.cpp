// Starting, choosing and finishing studies on the offscreen main window.
#include "studies/study_state.h"

#include <gtest/gtest.h>

#include "study_fixture.h"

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
    const Rect& box = SharedData.Pedigree.IndividualBox[3];
    EXPECT_EQ(Item(778)->left(), box.left - 5);
    EXPECT_EQ(Item(778)->width(), box.right - box.left + 10);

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
    Load(3);  // multiple mating: nobody inbred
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

}  // namespace
}  // namespace tvl
