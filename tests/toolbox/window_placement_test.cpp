// Placement of the study bar and the answer window on plain rectangles.
#include "toolbox/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/pedigree/pedigree_fixtures.h"

namespace tvl {
namespace {

constexpr UsableScreen kScreen{1024, 768};

bool Meets(const Rect& a, const Rect& b) {
    Rect common;
    return SectRect(a, b, common);
}

struct StudyCase {
    const char* name;
    Rect bounds;
    std::vector<Rect> boxes;
    Point expected;
};

TEST(StudyWindowPlace, LargestFreeAreaOrFallback) {
    const std::vector<StudyCase> cases = {
        // Left of the box at 400 and below the one ending at 140: (0, 140, 400, 768), the window
        // centred in it and moved 5 right and 5 up.
        {"free area",
         {0, 0, 200, 100},
         {{100, 10, 150, 50}, {400, 10, 450, 50}, {250, 100, 300, 140}},
         {105, 394}},
        // One shared left edge offers no candidate: 35 right and 195 down.
        {"one column", {0, 0, 200, 100}, {{303, 12, 335, 44}, {303, 89, 335, 121}}, {35, 195}},
        {"no individuals", {40, 60, 240, 160}, {}, {75, 255}},
        // The fallback would leave the screen at the right and the bottom.
        {"fallback kept on screen", {900, 600, 1100, 700}, {}, {824, 668}},
        // An area too narrow for the window is no candidate.
        {"area too narrow", {0, 0, 300, 100}, {{100, 10, 150, 50}, {250, 10, 300, 50}}, {35, 195}},
    };
    for (const StudyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StudyWindowPlace(c.bounds, c.boxes, kScreen), c.expected);
    }
}

// The study bar created at (0, 0) with 300 x 120, beside each stored pedigree as drawn.
TEST(StudyWindowPlace, StoredPedigrees) {
    const Point expected[] = {{86, 466}, {34, 510}, {68, 410}, {35, 195}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        std::vector<Rect> boxes;
        for (const test::Person& person : test::StoredTable(k)) boxes.push_back(person.box);
        const Point p = StudyWindowPlace({0, 0, 300, 120}, boxes, kScreen);
        EXPECT_EQ(p, expected[k - 1]);
        if (k == 4) continue;  // the fallback place of a single column
        for (const Rect& box : boxes) EXPECT_FALSE(Meets({p.h, p.v, p.h + 300, p.v + 120}, box));
    }
}

struct AnswerCase {
    const char* name;
    Rect bounds;
    std::vector<Rect> studied;
    Point expected;
    UsableScreen screen = kScreen;
};

TEST(AnswerWindowPlace, NearestFreePlaceToTheMiddle) {
    const std::vector<AnswerCase> cases = {
        // (1024 - 300) / 2 and (768 - 210) / 2, the window's height with its 10-pixel margin.
        {"middle is free", {0, 0, 300, 200}, {{10, 10, 40, 40}}, {362, 279}},
        // Upwards would need 19 steps; downwards clears the box after 8.
        {"box in the middle", {0, 0, 300, 200}, {{400, 300, 450, 350}}, {362, 359}},
        {"nothing free stays, kept 5 from the edges",
         {-20, 2, 280, 202},
         {{0, 0, 1024, 768}},
         {5, 5}},
        // The middle itself lies above a menu bar ending at 300: three steps down.
        {"below the menu bar", {0, 0, 300, 200}, {}, {362, 309}, {1024, 768, 300}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto overlaps = [&](const Rect& r) {
            for (const Rect& box : c.studied)
                if (Meets(r, box)) return true;
            return false;
        };
        EXPECT_EQ(AnswerWindowPlace(c.bounds, overlaps, c.screen), c.expected);
    }
}

TEST(AnswerWindowPlace, PlaceFoundIsClearOfTheStudiedBoxes) {
    const Rect bounds{0, 0, 400, 300};
    const std::vector<Rect> studied = {{300, 200, 500, 400}, {520, 220, 700, 500}};
    auto overlaps = [&](const Rect& r) {
        for (const Rect& box : studied)
            if (Meets(r, box)) return true;
        return false;
    };
    const Point p = AnswerWindowPlace(bounds, overlaps, kScreen);
    EXPECT_FALSE(overlaps(Rect{p.h, p.v, p.h + 400, p.v + 310}));
    EXPECT_GE(p.h, 5);
    EXPECT_GE(p.v, 5);
    EXPECT_LE(p.h + 400, kScreen.width);
    EXPECT_LE(p.v + 300, kScreen.height);
}

struct CornerCase {
    const char* name;
    Point wanted;
    int height;
    std::vector<Rect> studied, ratherAvoid;
    Point expected;
};

// A window of 300 x height below a menu bar ending at 40.
TEST(StudyWindowCorner, NearestPlaceClearOfTheStudiedBoxesAndTheMenuBar) {
    constexpr UsableScreen screen{1024, 768, 40};
    const Rect box{350, 150, 400, 200};
    const std::vector<CornerCase> cases = {
        {"wanted is free", {100, 100}, 200, {{600, 600, 650, 650}}, {}, {100, 100}},
        {"wanted over the menu bar", {100, 10}, 200, {}, {}, {100, 40}},
        // Left edge at 50 clears the box; below it (a window touching it from below meets it)
        // lies 110 away, right of it 300.
        {"wanted meets the box", {100, 100}, 200, {box}, {}, {50, 100}},
        {"clear of the others too", {100, 100}, 200, {box}, {{0, 0, 60, 768}}, {100, 210}},
        {"clear of the box alone", {100, 100}, 200, {box}, {{0, 0, 1024, 768}}, {50, 100}},
        // 700 high above a box at 735: only over the menu bar.
        {"the menu bar makes way", {100, 40}, 700, {{0, 735, 1024, 768}}, {}, {100, 30}},
        {"no place at all", {100, 10}, 200, {{0, 0, 1024, 768}}, {}, {100, 40}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StudyWindowCorner(c.wanted, 300, c.height, c.studied, c.ratherAvoid, screen),
                  c.expected);
    }
}

}  // namespace
}  // namespace tvl
