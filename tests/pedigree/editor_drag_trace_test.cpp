// The editor's drags leave no trace: at every step and once the button is up the window shows
// what painting it afresh from its controls and overlay gives, and a drag that changes
// nothing leaves the picture as it was.
#include "editor_fixture.h"
#include "tests/classlib/shown_pixels.h"

namespace tvl {
namespace {

using test::EditorTest;
using test::ShownClient;

// A mother, a father and their child, linked, with a fourth individual beside them.
class EditorTraceTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        AddAt(1, {100, 60});
        AddAt(2, {200, 60});
        AddAt(1, {150, 160});
        AddAt(2, {300, 160});
        DrawLine(1, {150, 160});
        DrawLine(2, {150, 160});
        onPointer = [this] {
            if (!MouseIsDown) return;
            ++steps;
            if (ShownClient(*main) != main->grabClient()) ++stale;
        };
    }
    void TearDown() override {
        onPointer = nullptr;
        EditorTest::TearDown();
    }
    // What the window shows, after checking that it is what painting it afresh gives.
    QImage ShownAndWhole() {
        const QImage shown = ShownClient(*main);
        EXPECT_EQ(shown, main->grabClient());
        return shown;
    }
    int steps = 0;
    int stale = 0;  // steps at which the window showed something else than its picture
};

TEST_F(EditorTraceTest, LineDragDroppedOnNothingLeavesThePictureAsItWas) {
    const QImage before = ShownAndWhole();
    SetToolState(3);
    Drag({100, 60}, {{150, 120}, {300, 170}, {250, 250}, {420, 300}});
    ClickSymbol(1);
    EXPECT_EQ(SharedData.Pedigree.offnum[1], 1);
    EXPECT_GT(steps, 5);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(ShownAndWhole(), before);
}

TEST_F(EditorTraceTest, MoveDragShowsTheIndividualOnlyWhereItIsDropped) {
    SetToolState(4);
    const QImage before = ShownAndWhole();
    Drag({300, 160}, {{260, 170}, {200, 200}, {150, 220}, {300, 160}});
    ClickSymbol(4);
    EXPECT_EQ(SharedData.Pedigree.IndividualBox[4], (Rect{284, 144, 316, 176}));
    EXPECT_EQ(ShownAndWhole(), before);
    Drag({150, 160}, {{200, 180}, {250, 230}, {400, 240}});
    ClickSymbol(3);
    EXPECT_EQ(SharedData.Pedigree.IndividualBox[3], (Rect{384, 224, 416, 256}));
    EXPECT_NE(ShownAndWhole(), before);
    EXPECT_GT(steps, 10);
    EXPECT_EQ(stale, 0);
}

}  // namespace
}  // namespace tvl
