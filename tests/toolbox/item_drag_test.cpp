// Tests of the item drag: drop rectangles, the centring jump, modes 2 and 3, the sprite, loop ends.
#include <QPainter>
#include <functional>

#include "classlib/client_pixels.h"
#include "services_fixture.h"
#include "tests/classlib/shown_pixels.h"
#include "toolbox/toolbox_call.h"

namespace tvl {
namespace {

// Window 373 on a blue ground with the label 61 at (100, 100), a half-white image 62 and a
// paint box 63 that paints a red disc through the drawing routines.
class ItemDragTest : public ServicesTest {
  protected:
    // The blue picture covers the whole client area, so any other colour in a grab comes from an
    // item or its sprite.
    void SetUp() override {
        ServicesTest::SetUp();
        window = MakeWindow(373, 400, 300);
        AddItem<TImage>(window, 30, 0, 0, 400, 300)->picture().fill(kBlue);
        label = AddItem<Tlabelp>(window, 61, 100, 100, 10, 10);
        label->setFontColor(Qt::red);
        label->setCaption("WW");
        image = AddItem<TImage>(window, 62, 200, 200, 20, 10);
        // The right half stays white after the left is painted black; the sprite test looks for
        // that white.
        image->picture().fill(Qt::white);
        QPainter(&image->picture()).fillRect(0, 0, 10, 10, Qt::black);
        box = AddItem<TPaintBox>(window, 63, 250, 50, 30, 30);
        box->onPaint = [](TComponent*) {
            // The drawing routines need the box chosen as current item first; the disc is then
            // given in window coordinates, matching the box's place at 250, 50.
            ToolboxCall(tbGetItem, 373, 0, 0, 63);
            ForeColor(205);
            FillOval(Rect{250, 50, 280, 80}, kSolidPattern);
        };
        window->updateNow();
        TestSeams().pointer = [this] { return NextPointer(); };
    }

    // Each read of the pointer takes the next scripted state; the last one repeats.
    PointerState NextPointer() {
        // The script must hold at least one state, since size() - 1 would wrap on an empty one.
        const std::size_t at = std::min(reads++, script.size() - 1);
        // Runs before the state is handed over, with a count that starts at 1, so a callback sees
        // the window as the previous read left it.
        if (onRead) onRead(reads);
        return PointerState{window->clientToGlobal(script[at].first), script[at].second};
    }

    // Selects the item by tag, runs the whole drag against the script and returns the drop
    // rectangle. The script must be set beforehand and must end the loop, by a released state or
    // through onRead.
    Rect Drag(int tag, int mode) {
        reads = 0;
        ToolboxCall(tbGetItem, 373, 0, 0, tag);
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, mode);
        return ToolboxGlobals.MovedRect;
    }

    // Right and bottom are one past the last pixel, as left plus width and top plus height.
    static Rect BoundsOf(const TControl& item) {
        return Rect{item.left(), item.top(), item.left() + item.width(),
                    item.top() + item.height()};
    }

    static constexpr QRgb kBlue = 0xFF0000FF;
    TForm* window = nullptr;
    Tlabelp* label = nullptr;
    TImage* image = nullptr;
    TPaintBox* box = nullptr;
    // Pointer places in client coordinates, each with whether the button is down.
    std::vector<std::pair<QPoint, bool>> script;
    std::size_t reads = 0;
    std::function<void(std::size_t)> onRead;
};

TEST_F(ItemDragTest, DropRectangleFollowsThePointerFromInsideOrCentredFromOutside) {
    const Rect bounds = BoundsOf(*label);
    const int w = bounds.right - bounds.left;
    const int h = bounds.bottom - bounds.top;
    struct Case {
        const char* what;
        std::vector<std::pair<QPoint, bool>> script;
        Rect drop;
    };
    const QPoint inside(bounds.left + 2, bounds.top + 2);
    const QPoint outside(bounds.right + 7, bounds.bottom + 3);
    // The right edge is built from the left plus w, not from the centre plus w / 2, so an odd size
    // survives the integer halving: a width of 15 runs from x - 7 to x + 8.
    const Rect centred{outside.x() - w / 2, outside.y() - h / 2, outside.x() - w / 2 + w,
                       outside.y() - h / 2 + h};
    const Case cases[] = {
        {"released inside without moving", {{inside, true}, {inside, false}}, bounds},
        {"released outside without moving", {{outside, true}, {outside, false}}, centred},
        {"moved from inside",
         {{inside, true}, {inside + QPoint(30, 20), true}, {inside + QPoint(30, 20), false}},
         Rect{bounds.left + 30, bounds.top + 20, bounds.right + 30, bounds.bottom + 20}},
        {"moved from outside: the jump, then the movement",
         {{outside, true}, {outside + QPoint(-10, 5), true}, {outside + QPoint(-10, 5), false}},
         Rect{centred.left - 10, centred.top + 5, centred.right - 10, centred.bottom + 5}},
    };
    // One picture serves all cases, because mode 2 must leave the window as it found it each time.
    const QImage before = ClientPixels(*window, QRect(0, 0, 400, 300));
    for (const Case& c : cases) {
        script = c.script;
        EXPECT_EQ(Drag(61, 2), c.drop) << c.what;
        EXPECT_EQ(BoundsOf(*label), bounds) << c.what << ": mode 2 leaves the item";
        EXPECT_EQ(MouseIsDown, 0) << c.what;
        EXPECT_EQ(ClientPixels(*window, QRect(0, 0, 400, 300)), before)
            << c.what << ": sprite and background gone";
        // Both bitmaps used by the drag have to be given up by its end.
        EXPECT_EQ(WorldBitmaps[1].isNull() && WorldBitmaps[2].isNull(), true) << c.what;
    }
    EXPECT_EQ(TApplication::instance().cursor(), CursorShape::Arrow);
}

TEST_F(ItemDragTest, ModeThreeMovesTheItemToTheDrop) {
    const Rect bounds = BoundsOf(*label);
    const QPoint inside(bounds.left + 1, bounds.top + 1);
    // The grip is inside the item, so there is no centring jump and the drop is just the bounds
    // moved by -40, 60.
    script = {{inside, true}, {inside + QPoint(-40, 60), true}, {inside + QPoint(-40, 60), false}};
    const Rect drop = Drag(61, 3);
    EXPECT_EQ(drop,
              (Rect{bounds.left - 40, bounds.top + 60, bounds.right - 40, bounds.bottom + 60}));
    EXPECT_EQ(BoundsOf(*label), drop);
}

// A label's sprite is its caption over the window; an image without transparency keeps
// its white. The item's own place shows what lies under it while the sprite is away.
TEST_F(ItemDragTest, SpriteFollowsThePointerOverTheSavedBackground) {
    struct Case {
        int tag;
        bool whiteShows;
    };
    // Only the image has white to show: the label's ground and the corners around the disc must
    // let the blue through.
    for (const Case c : {Case{61, false}, Case{62, true}, Case{63, false}}) {
        ToolboxCall(tbGetItem, 373, 0, 0, c.tag);
        TControl* item = CurrentItem;
        const Rect bounds = BoundsOf(*item);
        const QPoint start(bounds.left + 1, bounds.top + 1);
        const QPoint shift(50, 40);
        // The moved state comes twice because the picture is taken on the third read, when the
        // second has been drawn and the button is still down.
        script = {
            {start, true}, {start + shift, true}, {start + shift, true}, {start + shift, false}};
        QImage during;
        onRead = [&](std::size_t read) {
            if (read == 3) during = ClientPixels(*window, QRect(0, 0, 400, 300));
        };
        Drag(c.tag, 2);
        onRead = nullptr;
        ASSERT_FALSE(during.isNull());
        // QRect takes a width and height and its bottom() and right() are the last pixels inside,
        // hence <= in the loop below and < in the one over bounds.
        const QRect moved =
            QRect(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top)
                .translated(shift);
        bool white = false, ink = false;
        for (int y = moved.top(); y <= moved.bottom(); ++y)
            for (int x = moved.left(); x <= moved.right(); ++x) {
                const QRgb pixel = during.pixel(x, y);
                white = white || pixel == qRgb(255, 255, 255);
                // Ink is anything neither blue nor white: the red caption, the black half of the
                // image or the red disc.
                ink = ink || (pixel != kBlue && pixel != qRgb(255, 255, 255));
            }
        EXPECT_TRUE(ink) << c.tag;
        EXPECT_EQ(white, c.whiteShows) << c.tag;
        // The shift of 50, 40 carries the sprite clear of the old place, for instance the box from
        // 250 to 300 across, so nothing but the blue ground may be left there.
        for (int y = bounds.top; y < bounds.bottom; ++y)
            for (int x = bounds.left; x < bounds.right; ++x)
                ASSERT_EQ(during.pixel(x, y), kBlue) << c.tag << " at " << x << "," << y;
    }
}

TEST_F(ItemDragTest, WindowChangesOutsideTheSpriteShowDuringTheDrag) {
    const Rect bounds = BoundsOf(*label);
    const QPoint inside(bounds.left + 1, bounds.top + 1);
    script = {{inside, true}, {inside, true}, {inside, false}};
    QImage during;
    onRead = [&](std::size_t read) {
        if (read != 2) return;
        // The change is made in the middle of the drag and the window is read at once, before the
        // loop gets its next pointer state.
        image->picture().fill(Qt::black);
        image->changed();
        during = ClientPixels(*window, QRect(0, 0, 400, 300));
    };
    Drag(61, 2);
    ASSERT_FALSE(during.isNull());
    // This point lies in the right half of the image, which was white, so black here can only come
    // from the change.
    EXPECT_EQ(during.pixel(215, 205), qRgb(0, 0, 0));
}

// At every step the window shows what painting it afresh gives, and once the item is back
// at its place the picture is as it was before the drag.
TEST_F(ItemDragTest, DragAcrossTheWindowLeavesNoTrace) {
    for (int tag : {61, 62, 63}) {
        ToolboxCall(tbGetItem, 373, 0, 0, tag);
        const Rect bounds = BoundsOf(*CurrentItem);
        const QPoint start(bounds.left + 1, bounds.top + 1);
        const QImage before = test::ShownClient(*window);
        script = {{start, true}};
        // Each step is added to the last position, not to the start: the offsets are 7, 3, then
        // 47, 58, then -43, 78, then 87, 18. The short first step makes the sprite overlap its
        // former place.
        for (QPoint step : {QPoint(7, 3), QPoint(40, 55), QPoint(-90, 20), QPoint(130, -60)})
            script.push_back({script.back().first + step, true});
        // Returning to the start before the release lets the last picture be compared with the one
        // from before the drag.
        script.push_back({start, true});
        script.push_back({start, false});
        int stale = 0;
        onRead = [&](std::size_t) {
            // Compares what is on show with a fresh painting at every pointer read; mismatches are
            // counted, so one bad step does not hide the outcome of the rest.
            if (test::ShownClient(*window) != window->grabClient()) ++stale;
        };
        Drag(tag, 2);
        onRead = nullptr;
        EXPECT_EQ(stale, 0) << tag;
        EXPECT_EQ(test::ShownClient(*window), before) << tag;
    }
}

TEST_F(ItemDragTest, LoopEndsOnTheMouseUpHandlerOrWhenNoButtonIsDown) {
    const Rect bounds = BoundsOf(*label);
    const QPoint inside(bounds.left + 1, bounds.top + 1);
    // The button is never released in this script, so only the cleared MouseIsDown can end the
    // loop.
    script = {{inside, true}, {inside + QPoint(5, 0), true}, {inside + QPoint(9, 0), true}};
    onRead = [](std::size_t read) {
        if (read == 2) MouseIsDown = 0;  // what the mouse-up handler does
    };
    // The position that came with the ending read still counts, giving 5; the third state, at 9,
    // is never asked for.
    EXPECT_EQ(Drag(61, 2).left, bounds.left + 5);
    EXPECT_EQ(reads, 2u);

    onRead = nullptr;
    // Here no callback clears MouseIsDown; the released state must end the drag, count its own
    // move of 3 and leave MouseIsDown at 0.
    script = {{inside, true}, {inside + QPoint(3, 0), false}};
    EXPECT_EQ(Drag(61, 2).left, bounds.left + 3) << "a release no handler saw ends it too";
    EXPECT_EQ(MouseIsDown, 0);
}

TEST_F(ItemDragTest, NothingHappensWithoutACurrentItem) {
    // Known values, so that a drag that wrongly ran would show by overwriting them.
    ToolboxGlobals.MovedRect = Rect{1, 2, 3, 4};
    // No item in the window has tag 999, so the lookup leaves no current item for the move that
    // follows.
    ToolboxCall(tbGetItem, 373, 0, 0, 999);
    ToolboxCall(tbMoveItem, 0, 2);
    EXPECT_EQ(ToolboxGlobals.MovedRect, (Rect{1, 2, 3, 4}));
    // The pointer was not read even once, so the drag loop was never entered.
    EXPECT_EQ(reads, 0u);
}

}  // namespace
}  // namespace tvl
