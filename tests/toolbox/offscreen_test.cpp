// Tests of the offscreen worlds: creation in stack order, CopyBits directions, raster operations,
// errors.
#include "classlib/client_pixels.h"
#include "services_fixture.h"

namespace tvl {
namespace {

// The main window 753, its port rectangle the usable size, with a red block and a blue one.
class OffscreenTest : public ServicesTest {
  protected:
    // The base SetUp resets the globals, so the usable size is set after it and before the window
    // opens. The red block covers x 10 to 49 and y 10 to 39, the blue one x 100 to 149 and y 60 to
    // 99; the pixel checks of the tests depend on these edges.
    void SetUp() override {
        ServicesTest::SetUp();
        ToolboxProgram.UsableWidth = 200;
        ToolboxProgram.UsableHeight = 150;
        InitWorlds();
        window = MakeWindow(753, 200, 150);
        auto* red = AddItem<TImage>(window, 321, 10, 10, 40, 30);
        red->picture().fill(Qt::red);
        auto* blue = AddItem<TImage>(window, 322, 100, 60, 50, 40);
        blue->picture().fill(qRgb(100, 200, 255));
        window->updateNow();
    }
    QImage Shown() { return ClientPixels(*window, QRect(0, 0, 200, 150)); }
    // Words 7 to 10 of the port hold left, top, right and bottom, the order of Rect. ThePort is
    // read at each call, so the window must still be the current port.
    Rect PortRect() const {
        const PortRecord& port = *ToolboxGlobals.ThePort;
        return Rect{port.words[7], port.words[8], port.words[9], port.words[10]};
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& alert : alerts) texts.push_back(alert.second);
        return texts;
    }

    TForm* window = nullptr;
};

// Saves the whole window in a world, paints the window black, then copies one part back. Equal
// pixels inside the part and black ones outside show that the copy kept to its rectangle.
TEST_F(OffscreenTest, SavedWindowRestoresExactlyThePartCopiedBack) {
    const QImage before = Shown();
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(world, 0, PortRect()), 1);
    ASSERT_EQ(world, PortTable[1]);
    EXPECT_EQ(WorldBitmaps[1].size(), QSize(200, 150));
    CopyBits(ToolboxGlobals.ThePort, world, PortRect(), PortRect(), 0);
    EXPECT_EQ(CopyBitsDone, 1);

    QImage scribble(200, 150, QImage::Format_RGB32);
    scribble.fill(Qt::black);
    PutOnWindow(*window, QRect(0, 0, 200, 150), scribble, scribble.rect());
    // Right and bottom are exclusive: 5 to 60 and 5 to 50 give the 55 by 45 pixels compared below.
    const Rect part{5, 5, 60, 50};
    CopyBits(world, ToolboxGlobals.ThePort, part, part, 0);

    const QImage after = Shown();
    EXPECT_EQ(after.copy(5, 5, 55, 45), before.copy(5, 5, 55, 45));
    // This point lies in the blue block, so blue here would mean that too much was copied back.
    EXPECT_EQ(after.pixel(120, 80), qRgb(0, 0, 0)) << "outside the part the drawing stays";
    EXPECT_TRUE(alerts.empty());
}

// Mode 1 towards the window combines source and window bit by bit with AND: white leaves the
// window pixel as it was, black makes it black.
TEST_F(OffscreenTest, AndOntoTheWindowKeepsItUnderWhiteSpritePixels) {
    GWorldPtr background = nullptr;
    GWorldPtr sprite = nullptr;
    // The background world is not copied from; creating it first puts the sprite in
    // WorldBitmaps[2].
    NewGWorld(background, 0, PortRect());
    NewGWorld(sprite, 0, Rect{0, 0, 20, 10});
    QImage& pixels = WorldBitmaps[2];
    pixels.fill(Qt::white);
    pixels.setPixel(1, 1, qRgb(0, 0, 0));
    pixels.setPixel(2, 1, qRgb(200, 100, 50));
    const QImage before = Shown();
    // The target starts one pixel left of and above the blue block, so white and blue window
    // pixels are both tested. Sprite pixel (1, 1) lands on (100, 60), the block's first pixel.
    CopyBits(sprite, ToolboxGlobals.ThePort, Rect{0, 0, 20, 10}, Rect{99, 59, 119, 69}, 1);
    const QImage after = Shown();
    for (int y = 59; y < 69; ++y)
        for (int x = 99; x < 119; ++x)
            if (!((x == 100 || x == 101) && y == 60)) {
                EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(after.pixel(100, 60), qRgb(0, 0, 0));
    // The channels come to 64, 64 and 50, a colour found neither in the sprite nor in the window.
    EXPECT_EQ(after.pixel(101, 60), qRgb(100 & 200, 200 & 100, 255 & 50));
}

// The same mode 1 combines with OR when the target is a bitmap. Red over (0, 15, 240) gives (255,
// 15, 240), because red adds its full first channel and leaves the other two.
TEST_F(OffscreenTest, OrIntoABitmapAndStretchToALargerRectangle) {
    GWorldPtr world = nullptr;
    NewGWorld(world, 0, Rect{0, 0, 40, 10});
    WorldBitmaps[1].fill(qRgb(0, 15, 240));
    CopyBits(ToolboxGlobals.ThePort, world, Rect{10, 10, 20, 20}, Rect{0, 0, 20, 10}, 1);
    EXPECT_EQ(WorldBitmaps[1].pixel(0, 0), qRgb(255, 15, 240));
    EXPECT_EQ(WorldBitmaps[1].pixel(19, 9), qRgb(255, 15, 240)) << "10 pixels stretched to 20";
    // Column 20 is the first one past the target rectangle and keeps the fill colour.
    EXPECT_EQ(WorldBitmaps[1].pixel(20, 0), qRgb(0, 15, 240));
}

TEST_F(OffscreenTest, ThirdWorldIsRefusedAndWorldsGoInStackOrder) {
    GWorldPtr first = nullptr;
    GWorldPtr second = nullptr;
    // Handed in with a value read from the table; the refused call must leave null in it.
    GWorldPtr third = PortTable[0];
    ASSERT_EQ(NewGWorld(first, 0, Rect{0, 0, 10, 10}), 1);
    ASSERT_EQ(NewGWorld(second, 0, Rect{0, 0, 30, 20}), 1);
    EXPECT_EQ(NewGWorld(third, 0, Rect{0, 0, 5, 5}), 999);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(WorldCount, 2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"create iworldstore>2!!!??"});
    EXPECT_EQ(alerts[0].first, AlertKind::Error);

    DisposeGWorld(first);  // frees the world created last, whichever is named
    EXPECT_EQ(WorldCount, 1);
    EXPECT_TRUE(WorldBitmaps[2].isNull());
    EXPECT_EQ(WorldBitmaps[1].size(), QSize(10, 10));
    DisposeGWorld(first);
    EXPECT_EQ(WorldCount, 0);
    EXPECT_TRUE(WorldBitmaps[1].isNull());
    // With no world left, a further call must not take the count below zero.
    DisposeGWorld(first);
    EXPECT_EQ(WorldCount, 0);
}

// Seven copies that must leave both the window and the second world unchanged: window to window,
// world to world, three with a stray or null port, and two with empty rectangles.
TEST_F(OffscreenTest, CopiesThatNameNoDirectionOrNoPixelsCopyNothing) {
    GWorldPtr first = nullptr;
    GWorldPtr second = nullptr;
    NewGWorld(first, 0, Rect{0, 0, 20, 20});
    NewGWorld(second, 0, Rect{0, 0, 20, 20});
    // Black differs from the white of the second world and of the window, so a copy made by
    // mistake would show.
    WorldBitmaps[1].fill(Qt::black);
    const QImage shown = Shown();
    PortRecord stray;
    // The stray port matches neither the window nor a world, so it is reported as source or as
    // target, depending on its side.
    stray.words.fill(-2);
    CopyBits(ToolboxGlobals.ThePort, ToolboxGlobals.ThePort, Rect{0, 0, 20, 20},
             Rect{50, 50, 70, 70}, 0);
    CopyBits(first, second, Rect{0, 0, 20, 20}, Rect{0, 0, 20, 20}, 0);
    CopyBits(&stray, first, Rect{0, 0, 5, 5}, Rect{0, 0, 5, 5}, 0);
    CopyBits(first, &stray, Rect{0, 0, 5, 5}, Rect{0, 0, 5, 5}, 0);
    CopyBits(nullptr, first, Rect{0, 0, 5, 5}, Rect{0, 0, 5, 5}, 0);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "k outside range =0", "k outside range =5", "srcMap.baseAddr outside range",
                  "destMap.baseAddr outside range", "srcMap.baseAddr outside range"}));
    CopyBits(first, ToolboxGlobals.ThePort, Rect{}, Rect{}, 0);
    // Left equals right, so the target has height but no width.
    CopyBits(first, ToolboxGlobals.ThePort, Rect{0, 0, 20, 20}, Rect{5, 5, 5, 25}, 0);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(WorldBitmaps[2].pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(CopyBitsDone, 0);

    // Drops the five earlier messages, so the next check sees just the one about the mode.
    alerts.clear();
    CopyBits(first, ToolboxGlobals.ThePort, Rect{0, 0, 20, 20}, Rect{0, 0, 20, 20}, 2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"CopyMode outside range"});
    EXPECT_EQ(Shown().pixel(5, 5), qRgb(0, 0, 0)) << "the copy goes on as a plain copy";
}

// A widened rectangle on both sides keeps bitmap coordinates equal to window coordinates.
TEST_F(OffscreenTest, SameRectanglesBeyondTheBitmapAreClippedNotStretched) {
    GWorldPtr world = nullptr;
    NewGWorld(world, 0, PortRect());
    // The rectangle is 320 wide and the bitmap 200. Squeezing one into the other would move window
    // column 10 to about column 43; clipping leaves it at 10.
    const Rect widened{-60, 0, 260, 150};
    CopyBits(ToolboxGlobals.ThePort, world, widened, widened, 0);
    EXPECT_EQ(WorldBitmaps[1].pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(WorldBitmaps[1].pixel(9, 10), qRgb(255, 255, 255));
    EXPECT_EQ(WorldBitmaps[1].pixel(100, 60), qRgb(100, 200, 255));

    // Black over the whole window makes sure that the colours read afterwards came out of the
    // world.
    QImage black(200, 150, QImage::Format_RGB32);
    black.fill(Qt::black);
    PutOnWindow(*window, QRect(0, 0, 200, 150), black, black.rect());
    CopyBits(world, ToolboxGlobals.ThePort, widened, widened, 0);
    const QImage shown = Shown();
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(9, 10), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(149, 99), qRgb(100, 200, 255));
    // The first pixel beyond the blue block's lower right corner, white again after the copy back.
    EXPECT_EQ(shown.pixel(150, 100), qRgb(255, 255, 255));
}

TEST_F(OffscreenTest, TheLastWorldFreedGivesTheWindowItsOwnPictureBack) {
    const QImage before = Shown();
    GWorldPtr world = nullptr;
    NewGWorld(world, 0, Rect{0, 0, 20, 20});
    WorldBitmaps[1].fill(Qt::black);
    CopyBits(world, ToolboxGlobals.ThePort, Rect{0, 0, 20, 20}, Rect{30, 30, 50, 50}, 0);
    // The point lies in the red block, so the black there can come only from the world.
    EXPECT_EQ(Shown().pixel(35, 35), qRgb(0, 0, 0));
    DisposeGWorld(world);
    // Freeing the last world must also undo what was copied onto the window, so the components
    // show as before.
    EXPECT_EQ(Shown(), before);
}

}  // namespace
}  // namespace tvl
