// Placement of the floating windows on plain rectangles.
#include "toolbox/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/pedigree/pedigree_fixtures.h"

namespace tvl {
namespace {

constexpr Rect kArea{0, 0, 1024, 768};

bool Meets(const Rect& a, const Rect& b) {
    Rect common;
    return SectRect(a, b, common);
}

Rect Moved(Rect r, int dh, int dv) {
    OffsetRect(r, dh, dv);
    return r;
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
        // An area too narrow for the window is no candidate.
        {"area too narrow", {0, 0, 300, 100}, {{100, 10, 150, 50}, {250, 10, 300, 50}}, {35, 195}},
    };
    for (const StudyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StudyWindowPlace(c.bounds, c.boxes, kArea), c.expected);
        // With the main window, its drawing area and the bar's own place moved together, the
        // place moves with them.
        std::vector<Rect> boxes;
        for (const Rect& box : c.boxes) boxes.push_back(Moved(box, 200, 150));
        EXPECT_EQ(StudyWindowPlace(Moved(c.bounds, 200, 150), boxes, Moved(kArea, 200, 150)),
                  (Point{c.expected.h + 200, c.expected.v + 150}));
    }
}

// The study bar created at (0, 0) with 300 x 120, beside each stored pedigree as drawn.
TEST(StudyWindowPlace, StoredPedigrees) {
    const Point expected[] = {{86, 466}, {34, 510}, {68, 410}, {35, 195}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        std::vector<Rect> boxes;
        for (const test::Person& person : test::StoredTable(k)) boxes.push_back(person.box);
        const Point p = StudyWindowPlace({0, 0, 300, 120}, boxes, kArea);
        EXPECT_EQ(p, expected[k - 1]);
        if (k == 4) continue;  // the fallback place of a single column
        for (const Rect& box : boxes) EXPECT_FALSE(Meets({p.h, p.v, p.h + 300, p.v + 120}, box));
    }
}

struct KeepCase {
    const char* name;
    UsableScreen screen;
    Point corner;
    Point expected;
};

// A window of 300 x 300 kept in the drawing area below the menu bar where it fits there, and
// on the screen first.
TEST(MoveIntoArea, TheDrawingAreaWhereItFitsTheScreenAlways) {
    const Rect small{0, 0, 1024, 768}, large{0, 0, 1280, 1024};
    const std::vector<KeepCase> cases = {
        {"at the corner, over the menu bar", ScreenFromCorner(1024, 768, 38), {100, 10}, {100, 38}},
        {"at the corner, past the bottom right",
         ScreenFromCorner(1024, 768, 38),
         {900, 600},
         {724, 468}},
        {"main window moved right and down",
         {large, {201, 188, 1225, 918}, 170},
         {100, 10},
         {201, 188}},
        {"past the main window's bottom, on the screen",
         {large, {201, 188, 1225, 918}, 170},
         {300, 800},
         {300, 618}},
        // No room below a menu bar ending at 600 or 800: the screen's bottom wins.
        {"menu bar at 600", {small, {0, 600, 1024, 1368}, 582}, {100, 100}, {100, 468}},
        {"menu bar below the screen", {small, {0, 800, 1024, 1568}, 782}, {100, 100}, {100, 468}},
        {"partly past the left edge", {large, {-30, 138, 994, 868}, 120}, {-100, 200}, {5, 200}},
        {"main window past the right edge",
         {large, {1100, 188, 2124, 918}, 170},
         {1200, 200},
         {980, 200}},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoveIntoArea(c.corner, 300, 300, c.screen), c.expected);
    }
    // A window wider and higher than the screen keeps its corner 5 from the screen's edges.
    EXPECT_EQ(MoveIntoArea({50, 50}, 1100, 800, ScreenFromCorner(1024, 768, 38)), (Point{5, 5}));
}

// A window stays where it lies on the screen, 5 pixels in from its left and top edges, also
// outside the main window's drawing area, clear of what it must leave free.
TEST(MayStay, OnTheScreenAndClear) {
    const UsableScreen screen{{0, 0, 1280, 1024}, {201, 188, 1225, 918}, 170};
    const std::vector<Rect> studied = {{400, 300, 460, 350}};
    struct Case {
        const char* name;
        Rect frame;
        bool stays;
    };
    const Case cases[] = {
        {"in the drawing area", {300, 400, 922, 745}, true},
        {"partly past the drawing area, on the screen", {600, 650, 1222, 995}, true},
        {"at the screen's bottom right corner", {658, 679, 1280, 1024}, true},
        {"past the screen's right edge", {659, 650, 1281, 995}, false},
        {"4 pixels from the screen's left edge", {4, 650, 626, 995}, false},
        {"over the studied individual", {100, 200, 722, 545}, false},
        {"just below the studied individual", {100, 351, 722, 696}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(MayStay(c.frame, studied, screen), c.stays) << c.name;
}

struct ClearCase {
    const char* name;
    Point wanted;
    int height;
    std::vector<Rect> mustAvoid, ratherAvoid;
    Point expected;
    UsableScreen screen = ScreenFromCorner(1024, 768, 40);
};

// A window of 300 x height.
TEST(PlaceClearOf, NearestPlaceClearOfWhatItMustAndWouldRatherLeaveFree) {
    const Rect box{350, 150, 400, 200};
    const Rect small{0, 0, 1024, 768};
    const std::vector<ClearCase> cases = {
        {"wanted is free", {100, 100}, 200, {{600, 600, 650, 650}}, {}, {100, 100}},
        {"wanted over the menu bar", {100, 10}, 200, {}, {}, {100, 40}},
        // Left edge at 50 clears the box; below it (a window touching it from below meets it)
        // lies 101 away, right of it 301.
        {"wanted meets the box", {100, 100}, 200, {box}, {}, {50, 100}},
        {"clear of the others too", {100, 100}, 200, {box}, {{0, 0, 60, 768}}, {100, 201}},
        {"clear of the box alone", {100, 100}, 200, {box}, {{0, 0, 1024, 768}}, {50, 100}},
        // 700 high above a box at 735: only over the menu bar.
        {"the menu bar makes way", {100, 40}, 700, {{0, 735, 1024, 768}}, {}, {100, 35}},
        // Bands at 40-300 and 400-768 leave no clear place; from 200 the window meets only the
        // upper band, nearer than from 310, the first place below it that meets only the lower.
        {"as few covered as can be",
         {100, 250},
         200,
         {{0, 40, 1024, 300}, {0, 400, 1024, 768}},
         {},
         {100, 200}},
        // Between bands at 40-300 and 402-768 a window 100 high fits at 301 or 302 only: off the
        // steps of 10 from the wanted place.
        {"a gap between the steps",
         {100, 250},
         100,
         {{0, 40, 1024, 300}, {0, 402, 1024, 768}},
         {},
         {100, 301}},
        {"nothing free: the wanted place below the menu bar",
         {100, 10},
         200,
         {small},
         {},
         {100, 40}},
        // The main window moved low: its drawing area has no room, the screen above it has.
        {"main window low",
         {100, 600},
         300,
         {},
         {},
         {100, 468},
         {small, {0, 600, 1024, 1368}, 582}},
        {"menu bar below the screen, above the box",
         {100, 800},
         300,
         {{0, 400, 1024, 768}},
         {},
         {100, 100},
         {small, {0, 800, 1024, 1568}, 782}},
        // The main window moved right and down on a larger screen: the same search inside its
        // drawing area.
        {"moved: wanted meets the box",
         {300, 250},
         200,
         {Moved(box, 200, 150)},
         {},
         {250, 250},
         {{0, 0, 1280, 1024}, {201, 188, 1225, 918}, 170}},
        {"moved: left of the drawing area",
         {0, 0},
         200,
         {},
         {},
         {201, 188},
         {{0, 0, 1280, 1024}, {201, 188, 1225, 918}, 170}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceClearOf(c.wanted, 300, c.height, c.mustAvoid, c.ratherAvoid, c.screen),
                  c.expected);
    }
    // Past the screen's right edge, the pedigree fills the part of the drawing area that shows:
    // a window that would rather leave it free than stand in the drawing area goes left of the
    // main window; one that would rather stand in the drawing area stays over the pedigree.
    const UsableScreen pastRight{{0, 0, 1024, 768}, {500, 38, 1524, 806}, 20};
    const std::vector<Rect> pedigree = {{500, 38, 1024, 768}};
    EXPECT_EQ(PlaceClearOf({600, 100}, 300, 200, {}, pedigree, pastRight,
                           RatherAvoid::BeforeTheDrawingArea),
              (Point{200, 100}));
    EXPECT_EQ(PlaceClearOf({600, 100}, 300, 200, {}, pedigree, pastRight), (Point{600, 100}));
    // A window 150 x 740 beside individuals filling the left of a moved main window's drawing
    // area: over the menu bar, right of them, rather than off the main window to their left.
    const UsableScreen moved{{0, 0, 1280, 1024}, {201, 188, 1225, 918}, 170};
    EXPECT_EQ(PlaceClearOf({201, 188}, 150, 740, {{201, 300, 700, 918}}, {}, moved),
              (Point{701, 178}));
}

}  // namespace
}  // namespace tvl
