// Founder clicks and gamete making on the first-cousin pedigree shown for simulation.
#include "app/pedigree_windows.h"
#include "pedigree/pedigree_drawing.h"
#include "studies/founder_genotypes.h"
#include "tests/app/frame_fixture.h"

namespace tvl {
namespace {

// Drives SimulationIndividualClick over a pedigree of nine and checks what a click does to the
// founder sets, the gamete, the alerts and the menu. SetUp sets its three flags before it builds
// the pedigree; a test then arranges SetPresent to say which sets exist and calls Click, which
// passes the individual through ToolboxGlobals.ItemHit. Results are read back from the same shared
// state, reached through sim(). AssignFounderColours is called again after a test changes the
// haplo-diploid mode or a parent.
class FounderClickTest : public test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        SharedData.App.SimulationMode = 1;
        SharedData.App.ChooserChoice = 1;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        ASSERT_EQ(SharedData.Pedigree.IndividualCount, 9);
        SharedData.Study.TourOffered = 1;  // keeps the tour's offer out of these tests
        alerts.clear();
        modals.clear();
    }
    void Click(int i) {
        ToolboxGlobals.ItemHit = SymbolItemBase + i;
        SimulationIndividualClick();
    }
    std::string LastAlert() const { return alerts.empty() ? "" : alerts.back().second; }
    // Marks both sets of all nine individuals and then clears set s of i, so the pedigree is one
    // set short.
    void FillAllSetsBut(int i, int s) {
        for (int j = 1; j <= 9; ++j) sim().SetPresent[j][1] = sim().SetPresent[j][2] = 1;
        sim().SetPresent[i][s] = 0;
    }
    static SimulationState& sim() { return SharedData.Simulation; }
};

TEST_F(FounderClickTest, SetsCarryTheirFoundersIdentityAndColour) {
    const std::pair<int, std::pair<int, int>> founders[] = {
        {1, {1, 2}}, {2, {3, 4}}, {8, {5, 6}}, {9, {7, 8}}};
    for (auto [i, identities] : founders) {
        for (int u = 1; u <= MaxUnits; ++u) {
            ASSERT_EQ(sim().ChromosomeSets[i][1][u], identities.first) << i;
            ASSERT_EQ(sim().ChromosomeSets[i][2][u], identities.second) << i;
        }
    }
    // Identity and colour part ways from the fifth set on: founder 8's first set has identity 5
    // and colour 11.
    const int colours[] = {1, 2, 3, 4, 11, 12, 13, 14};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(sim().FounderSetColour[n], colours[n - 1]) << n;
}

TEST_F(FounderClickTest, HaploDiploidyCopiesEveryMalesFirstSet) {
    // One flag is set beforehand, so that the last check would notice flags being cleared or, if 1
    // is male, copied with the sets.
    sim().SetPresent[1][1] = 1;
    const auto present = sim().SetPresent;
    sim().HaploDiploidyMode = 1;
    AssignFounderColours();
    for (int i = 1; i <= 9; ++i) {
        const bool founder = i == 1 || i == 2 || i == 8 || i == 9;
        if (SharedData.Pedigree.IndividualSex[i] == Male) {
            EXPECT_EQ(sim().ChromosomeSets[i][2], sim().ChromosomeSets[i][1]) << i;
        } else if (founder) {
            EXPECT_NE(sim().ChromosomeSets[i][2], sim().ChromosomeSets[i][1]) << i;
        }
    }
    EXPECT_EQ(sim().SetPresent, present);
}

// The grandmother (her sexes are drawn at random with the pedigree).
TEST_F(FounderClickTest, FounderGetsBothSetsThenMakesGametes) {
    const int mother = SharedData.Pedigree.IndividualParents[3][1];
    ASSERT_EQ(SharedData.Pedigree.IndividualSex[mother], Female);
    // The first identity number of individuals 1 and 2: a gamete of 2 may carry 3 or 4 in a unit.
    // Index 0 is unused.
    const int own[] = {0, 1, 3};
    Click(mother);
    EXPECT_EQ(sim().SetPresent[mother][1], 1);
    EXPECT_EQ(sim().SetPresent[mother][2], 1);
    EXPECT_TRUE(Enabled(150));
    EXPECT_TRUE(alerts.empty());

    // Founder numbers start at 1, so units left unwritten by the second click would fail as
    // zeroes.
    sim().GameteUnits.fill(0);
    Click(mother);
    EXPECT_EQ(SharedData.Editor.CurrentIndividual, mother);
    EXPECT_EQ(sim().SexChromosomeOfGamete, 'X');
    for (int u = 1; u <= 23; ++u) {
        const int unit = sim().GameteUnits[u];
        EXPECT_TRUE(unit == own[mother] || unit == own[mother] + 1) << u;
    }
    const Rect& box = SharedData.Pedigree.IndividualBox[mother];
    EXPECT_EQ(sim().GameteOrigin, (Point{box.left + 1, box.top + 28}));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(FounderClickTest, ClicksThatGiveNothingAreExplained) {
    struct Case {
        const char* name;
        int individual;
        std::vector<std::pair<int, int>> present;
        std::string text;
    };
    const Case cases[] = {
        {"non-founder, nothing inherited",
         7,
         {},
         "Genotypes for non-founder individuals need to be inherited from their parents"},
        {"non-founder, one set",
         7,
         {{7, 2}},
         "Both sets of genes are needed before a gamete can be produced"},
        {"founder without offspring, complete",
         9,
         {{9, 1}, {9, 2}},
         "That genotype is already set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= 9; ++i) sim().SetPresent[i] = {};
        for (auto [i, s] : c.present) sim().SetPresent[i][s] = 1;
        // Individual 9 has one offspring: take it away for the complete-founder case.
        const byte offspring = SharedData.Pedigree.offnum[9];
        if (c.individual == 9) SharedData.Pedigree.offnum[9] = 0;
        const auto present = sim().SetPresent;
        alerts.clear();
        Click(c.individual);
        // Put back before the assertions, since a failing ASSERT leaves the test at once.
        SharedData.Pedigree.offnum[9] = offspring;
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].second, c.text);
        EXPECT_EQ(sim().SetPresent, present);
    }
}

TEST_F(FounderClickTest, OnlyTheSecondRefusalOfAParentIsExplained) {
    FillAllSetsBut(7, 1);
    // Closes the gap left by the line above: all 18 sets are now present and no offspring can take
    // a gamete.
    sim().SetPresent[7][1] = 1;
    Click(9);  // 9's only offspring (6) has both sets
    EXPECT_TRUE(alerts.empty());
    Click(9);
    EXPECT_EQ(LastAlert(), "There are no more offspring to be produced from that parent");
    // The silent first refusal is counted too.
    EXPECT_EQ(sim().NoOffspringClicks[9], 2);
}

TEST_F(FounderClickTest, FillingTheLastSetOpensTheStudies) {
    sim().FavourIdentity = 1;
    FillAllSetsBut(8, 2);
    // Individual 8 now lacks both sets; a founder gets both from one click, which completes the
    // pedigree.
    sim().SetPresent[8][1] = 0;
    const std::uint32_t before = clockMs;
    Click(8);
    EXPECT_GT(clockMs - before, 480u);  // half a second's wait
    EXPECT_TRUE(Shown(910));
    EXPECT_TRUE(Shown(920));
    EXPECT_TRUE(Enabled(143));
    EXPECT_TRUE(Enabled(144));
    EXPECT_EQ(sim().FavourIdentity, 0);
}

TEST_F(FounderClickTest, IncompleteGenotypesKeepTheStudiesClosed) {
    for (int tag : {143, 144}) ToolboxCall(tbMenuItem, 0, tag, 2, 0);
    sim().FavourIdentity = 1;
    // Gives founder 8 its sets while others are still empty, so FavourIdentity keeps its 1; the
    // test above shows it drop to 0 on completion.
    Click(8);
    EXPECT_FALSE(Enabled(143));
    EXPECT_FALSE(Enabled(144));
    EXPECT_EQ(sim().FavourIdentity, 1);
}

// A haploid male whose mother is outside the pedigree and whose father is in it.
TEST_F(FounderClickTest, HaploidSonOfAKnownFatherIsCompletedByHisClick) {
    // Sexes are drawn at random, so the son is whichever of 5 and 6 is male.
    const int son = SharedData.Pedigree.IndividualSex[5] == Male ? 5 : 6;
    SharedData.Pedigree.IndividualParents[son][1] = 0;
    sim().HaploDiploidyMode = 1;
    // Run after the mother is removed and the mode is set, because the numbering depends on both;
    // the son now counts as a founder.
    AssignFounderColours();
    Click(son);
    EXPECT_EQ(sim().SetPresent[son][1], 1);
    EXPECT_EQ(sim().SetPresent[son][2], 1);
    EXPECT_EQ(sim().ChromosomeSets[son][2], sim().ChromosomeSets[son][1]);
    EXPECT_TRUE(alerts.empty());
}

}  // namespace
}  // namespace tvl
