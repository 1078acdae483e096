// The drawing area after each editor step shows exactly the pedigree: no stale line, no
// half-erased symbol, whichever step came before.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <sstream>

#include "classlib/client_pixels.h"
#include "classlib/form.h"
#include "editor_fixture.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree_fixtures.h"
#include "toolbox/drawing.h"
#include "toolbox/item_steps.h"

namespace tvl {
namespace {

using test::EditorTest;

// The tests drive the editor through its commands and scripted drags, then compare the pixels in
// this rectangle with a drawing made afresh from SharedData.Pedigree. The comparison returns text
// that is empty when both agree, so a failure names the number of pixels and the first place. It
// also leaves the fresh drawing in the window, so the next step starts from that picture and not
// from an earlier step's leftovers.
const QRect kDrawingArea(16, 16, 913, 529);

class EditorDrawingTest : public EditorTest {
  protected:
    QImage Shown() { return ClientPixels(*main, kDrawingArea); }

    // The same window drawn afresh from the pedigree: the area cleared, every symbol drawn
    // in its box, every descent line drawn.
    QImage Fresh() {
        // What a drag left on the overlay would otherwise show in both pictures and hide a
        // difference.
        main->clearOverlay();
        BeginItemPicture(DrawingAreaItem);
        EraseRect(ToolboxGlobals.ItemRect);
        EndItemPicture(DrawingAreaItem, false);
        // Numbers above IndividualCount belong to nobody now. With 4 individuals, hiding starts at
        // symbol 5, so the symbol of one just cut cannot stay in the fresh picture.
        for (int i = SharedData.Pedigree.IndividualCount + 1; i <= MaxIndividuals; ++i)
            HideMainItem(SymbolItemBase + i);
        RedrawIndividualSymbols();
        DrawDescentLines();
        return Shown();
    }

    // Where the shown area differs from the fresh drawing; empty when they agree.
    std::string Differences() {
        // The shown pixels must be taken before Fresh, which draws over the same window.
        const QImage shown = Shown();
        const QImage fresh = Fresh();
        int count = 0;
        std::ostringstream first;
        // The counter moves only on a differing pixel, so the position is written once, for the
        // topmost row. Image pixel (0, 0) is reported as client (16, 16).
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y) && count++ == 0)
                    first << " first at client (" << x + kDrawingArea.left() << ", "
                          << y + kDrawingArea.top() << ")";
        if (count == 0) return "";
        return std::to_string(count) + " pixels differ;" + first.str();
    }

    // Drag only fills the script; the click on the symbol then runs the move that reads it. From a
    // centre of (180, 290) to (150, 330) the pointer passes (165, 330) on the way. The tool state
    // is changed afterwards, so that clicks made by a later Select do not start another move.
    void MoveSymbol(int i, Point to) {
        SetToolState(4);
        const Rect box = SharedData.Pedigree.IndividualBox[i];
        Drag({box.left + 16, box.top + 16}, {{(box.left + 16 + to.h) / 2, to.v}, to});
        ClickSymbol(i);
        SetToolState(8);
    }
    void Select(std::initializer_list<int> individuals) {
        for (int i : individuals) ClickSymbol(i);
    }
};

// Parents 1 and 2, their children 3 and 4, and the child 5 of the sibs 3 and 4.
TEST_F(EditorDrawingTest, EveryStepLeavesTheDrawingOfThePedigree) {
    struct Step {
        const char* name;
        std::function<void()> action;
    };
    // The steps share one pedigree and depend on their order: individuals are numbered as they are
    // added, and later steps use those numbers.
    const Step steps[] = {
        {"add the founders",
         [this] {
             AddAt(1, {100, 60});
             AddAt(2, {220, 60});
         }},
        {"add the sibs and their child",
         [this] {
             AddAt(1, {120, 170});
             AddAt(2, {240, 170});
             AddAt(1, {180, 290});
         }},
        {"draw the lines",
         [this] {
             for (auto [parent, child] :
                  {std::pair{1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 5}, {4, 5}}) {
                 const Rect& box = SharedData.Pedigree.IndividualBox[child];
                 DrawLine(parent, {box.left + 16, box.top + 16});
             }
             SetToolState(7);
         }},
        {"undo a line", [this] { Command(170, 753); }},
        {"draw it again",
         [this] {
             // The line drawn last ran from 4 to 5, and (180, 290) is where 5 was added, so this
             // puts the same line back for the later steps.
             DrawLine(4, {180, 290});
             SetToolState(7);
         }},
        {"add and undo an individual",
         [this] {
             AddAt(2, {400, 300});
             SetToolState(6);
             Command(170, 753);
         }},
        {"move a child",
         [this] {
             MoveSymbol(5, {150, 330});
         }},
        {"move a parent across the lines",
         [this] {
             MoveSymbol(2, {60, 70});
         }},
        {"move a sib",
         [this] {
             MoveSymbol(3, {300, 200});
         }},
        {"cut a descent line",
         [this] {
             // Two selected individuals, here parent and child, name the line between them; the
             // next step selects one alone to cut the individual itself.
             Select({4, 5});
             Command(171, 753);
         }},
        {"cut an individual with lines",
         [this] {
             Select({1});
             Command(171, 753);
         }},
        {"clear the pedigree", [this] { Command(132, 753); }},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(Differences(), "") << step.name;
    }
}

// A self-fertilisation link is drawn as two lines; cutting it takes both away.
TEST_F(EditorDrawingTest, CutsOfSelfingLinksTakeBothLinesAway) {
    struct Case {
        const char* name;
        std::initializer_list<int> selection;
    };
    const Case cases[] = {{"the line 2 to 3", {3, 2}}, {"individual 4", {4}}};
    for (const Case& c : cases) {
        // The cut changes the pedigree, so each case loads and analyses it again, and draws it
        // before cutting.
        TakePedigree(*test::MakePedigree(test::StoredTable(4)), SharedData.Pedigree);
        AnalysePedigreeData(SharedData.Pedigree);
        Fresh();
        SetToolState(5);
        Select(c.selection);
        Command(171, 753);
        EXPECT_EQ(Differences(), "") << c.name;
    }
}

// While an individual is moved, its old place shows nothing of it.
TEST_F(EditorDrawingTest, TheOldPlaceIsClearDuringAMove) {
    for (int sex : {1, 2}) {
        SharedData.Pedigree = PedigreeData{};
        AddAt(sex, {200, 200});
        SetToolState(4);
        // Stays at -1 if the sixth read is never reached, which fails the check below instead of
        // passing it unseen.
        int dark = -1;
        int turns = 0;
        onPointer = [&] {
            // Only reads with the button down count. This runs before a state is handed out, and
            // each state stands twice, so by the sixth read the pointer has been at (260, 200) or
            // beyond, further away than the 32 pixels of a box.
            if (!MouseIsDown || ++turns != 6) return;
            const QImage old = ClientPixels(*main, QRect(184, 184, 32, 32));
            dark = 0;
            for (int y = 0; y < old.height(); ++y)
                for (int x = 0; x < old.width(); ++x)
                    if (qGray(old.pixel(x, y)) < 128) ++dark;
        };
        Drag({200, 200}, {{260, 200}, {320, 200}, {380, 200}});
        ClickSymbol(1);
        // The callback refers to locals of this round and must go before they do.
        onPointer = nullptr;
        EXPECT_EQ(dark, 0) << "sex " << sex;
        EXPECT_EQ(Differences(), "") << "sex " << sex;
    }
}

}  // namespace
}  // namespace tvl
