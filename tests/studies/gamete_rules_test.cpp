// The rules of the gamete rows and the drag: glyph places, the offspring under the gamete,
// which offspring takes it, and the transfer log.
#include "pedigree/genotype_row.h"
#include "studies/gamete_rules.h"

#include <gtest/gtest.h>

#include "pedigree_fixture.h"

namespace tvl {
namespace {

using testing::F;
using testing::M;
using testing::MakePedigree;

// ---- the row ----

TEST(GameteRow, MultipleChromosomesStandSevenApartWithTheNinthSetOff) {
    const auto glyphs = RowGlyphs(RowStyle{true, 23, false}, Point{100, 50}, 'Y');
    ASSERT_EQ(glyphs.size(), 23u);
    for (const UnitGlyph& g : glyphs) {
        const int u = g.unit;
        // Units count from 1, so the first glyph stands one step right of the origin, at 107. Unit
        // 8 is at 156, unit 9 at 165 and unit 10 back on the grid at 170: the extra two are not
        // carried on to later units.
        EXPECT_EQ(g.pen, (Point{100 + 7 * u + (u == 9 ? 2 : 0), 50})) << u;
        EXPECT_EQ(g.glyph, u == 23 ? "Y" : std::string(1, char('A' + u - 1))) << u;
    }
}

TEST(GameteRow, WideSpacingAndTwentyUnits) {
    const auto glyphs = RowGlyphs(RowStyle{true, 20, true}, Point{0, 0}, 'X');
    ASSERT_EQ(glyphs.size(), 20u);
    // The vector counts from 0 and the units from 1, so index 7 is unit 8 at 8 * 8 = 64 and index
    // 8 is unit 9 at 72 + 2.
    EXPECT_EQ(glyphs[7].pen.h, 64);  // H
    EXPECT_EQ(glyphs[8].pen.h, 74);  // I, two further
    // The letter passed in stands at unit 23, which a row of twenty does not reach, so the row
    // ends on a plain letter.
    EXPECT_EQ(glyphs.back().glyph, "T");
}

TEST(GameteRow, OneChromosomeHasUnitsAndItsCentromere) {
    const auto glyphs = RowGlyphs(RowStyle{false, 32, false}, Point{10, 20}, 'X');
    ASSERT_EQ(glyphs.size(), 32u);
    for (const UnitGlyph& g : glyphs) {
        // Unit 9 keeps the even step of five here, at 10 + 45 = 55; what sets it off is its glyph.
        EXPECT_EQ(g.pen, (Point{10 + 5 * g.unit, 20}));
        EXPECT_EQ(g.glyph, g.unit == 9 ? "\u2013" : "\u00a5") << g.unit;
    }
}

// ---- the drag ----

class DragRules : public ::testing::Test {
  protected:
    // Mother 1 and father 2 with son 3 and daughter 4; a selfing mother 5 with child 6.
    DragRules()
        : ped(MakePedigree({{F, 0, 0}, {M, 0, 0}, {M, 1, 2}, {F, 1, 2}, {F, 0, 0}, {F, 5, 5}})) {
        ped.DoubleLineMatrix[5][6] = 1;
        ped.IndividualBox[3] = Rect{100, 200, 273, 243};
        ped.IndividualBox[4] = Rect{300, 200, 473, 243};
    }
    // Reads present at the time of the call, so a test can set flags between two calls and see the
    // verdict change.
    TransferRule Rule(int p, int c, char letter, bool multiple = true, bool haplo = false) {
        return RuleForTransfer(ped, present, multiple, haplo, p, c, letter);
    }
    PedigreeData ped;
    SetFlags present;
};

TEST_F(DragRules, OffspringUnderThePointerOrUnderTheWholeSprite) {
    // Clear of both boxes, so that the pointer alone decides in the calls that use it.
    const Rect far{600, 600, 767, 611};
    EXPECT_EQ(OffspringUnderGamete(ped, 1, Point{100, 200}, far), 3);  // the box's corner
    EXPECT_EQ(OffspringUnderGamete(ped, 1, Point{273, 243}, far), 3);  // and its far edge
    EXPECT_EQ(OffspringUnderGamete(ped, 1, Point{274, 243}, far), 0);
    // The pointer outside, the sprite's middle inside 4's box.
    const Rect inside{290, 190, 480, 250};
    EXPECT_EQ(OffspringUnderGamete(ped, 1, Point{50, 50}, inside), 4);
    // The first sprite overhangs box 4 by 10 on the left and 7 on the right and still counts. This
    // one overhangs by 50 on the left and does not, though its centre (365, 220) lies within the
    // box.
    const Rect halfOut{250, 190, 480, 250};
    EXPECT_EQ(OffspringUnderGamete(ped, 1, Point{50, 50}, halfOut), 0);
    EXPECT_EQ(OffspringUnderGamete(ped, 5, Point{100, 200}, far), 0);  // not 5's offspring
}

TEST_F(DragRules, WhoTakesTheGamete) {
    struct Case {
        const char* name;
        int p, c;
        char letter;
        bool multiple, haplo;
        TransferVerdict verdict;
        int target;
    };
    // An accepted target is the row for the giving parent: 1 from the mother, 2 from the father.
    // Under haplo-diploidy the letter has no say: a son refuses his father's X and a daughter
    // takes his Y.
    const Case cases[] = {
        {"father's Y over a daughter", 2, 4, 'Y', true, false, TransferVerdict::Refuse, 0},
        {"father's X over a daughter", 2, 4, 'X', true, false, TransferVerdict::Accept, 2},
        {"father's Y over a son", 2, 3, 'Y', true, false, TransferVerdict::Accept, 2},
        {"father's X over a son", 2, 3, 'X', true, false, TransferVerdict::Refuse, 0},
        {"mother over a son", 1, 3, 'X', true, false, TransferVerdict::Accept, 1},
        {"one chromosome: no sex rule", 2, 4, 'Y', false, false, TransferVerdict::Accept, 2},
        {"haplo-diploid father over a son", 2, 3, 'X', true, true, TransferVerdict::Refuse, 0},
        {"haplo-diploid father over a daughter", 2, 4, 'Y', true, true, TransferVerdict::Accept, 2},
        {"haplo-diploid mother over a son", 1, 3, 'X', false, true, TransferVerdict::Accept, 1},
    };
    for (const Case& c : cases) {
        const TransferRule rule = Rule(c.p, c.c, c.letter, c.multiple, c.haplo);
        EXPECT_EQ(rule.verdict, c.verdict) << c.name;
        EXPECT_EQ(rule.targetSet, c.target) << c.name;
    }
    present[4][2] = 1;  // she has her father's set: carried over her without a word
    // A set already present comes before the sex rule: the father's Y, refused over this daughter
    // in the table, is now passed over as well.
    EXPECT_EQ(Rule(2, 4, 'X').verdict, TransferVerdict::PassOver);
    EXPECT_EQ(Rule(2, 4, 'Y').verdict, TransferVerdict::PassOver);
}

TEST_F(DragRules, SelfedChildTakesBothSetsFromItsMother) {
    // With one parent in both roles the target is the first row still empty: 1, then 2, then none.
    EXPECT_EQ(Rule(5, 6, 'X').targetSet, 1);
    present[6][1] = 1;
    EXPECT_EQ(Rule(5, 6, 'X').targetSet, 2);
    present[6][2] = 1;
    EXPECT_EQ(Rule(5, 6, 'X').verdict, TransferVerdict::PassOver);
}

TEST_F(DragRules, HaploidSonTakesHisMothersGameteIntoBothRows) {
    ChromosomeSetTable sets;
    ChromosomeSet gamete;
    gamete.fill(7);
    TakeGamete(ped, true, 3, 1, gamete, sets, present);
    EXPECT_EQ(sets[3][1], gamete);
    EXPECT_EQ(sets[3][2], gamete);
    EXPECT_EQ(present[3][1], 1);
    EXPECT_EQ(present[3][2], 1);
    TakeGamete(ped, true, 4, 1, gamete, sets, present);  // a daughter takes one set
    EXPECT_EQ(present[4][2], 0);
}

// ---- the log ----

TEST(TransferLog, ThirtyTransfersKeepTheLastTwentyInOrder) {
    std::int32_t count = 0;
    Array1<std::int32_t, MaxTransfers> child, set;
    // The log is built anew for each push and works on the three locals, so the count carries on.
    // Once it is full the oldest entry drops out: after 30 pushes slot 1 holds child 11 with set
    // 2, and slot 20 child 30 with set 1.
    for (int t = 1; t <= 30; ++t) PushTransfer(TransferLog{count, child, set}, t, 1 + t % 2);
    ASSERT_EQ(count, MaxTransfers);
    for (int k = 1; k <= MaxTransfers; ++k) {
        EXPECT_EQ(child[k], 10 + k) << k;
        EXPECT_EQ(set[k], 1 + (10 + k) % 2) << k;
    }
}

}  // namespace
}  // namespace tvl
