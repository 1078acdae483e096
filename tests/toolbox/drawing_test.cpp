// Tests of the drawing routines: colours, text settings, and pixels drawn on images and paint
// boxes.
#include <QColor>

#include "classlib/fonts.h"
#include "services_fixture.h"
#include "toolbox/toolbox_call.h"

namespace tvl {
namespace {

// The smallest rectangle holding every pixel that is not white; all zero when none is.
Rect InkBounds(const QImage& image) {
    // The bounds start inside out, so the first ink pixel sets all four sides. Right and bottom
    // are exclusive, hence the + 1: a lone pixel at (10, 20) gives {10, 20, 11, 21}.
    Rect r{image.width(), image.height(), 0, 0};
    bool any = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                any = true;
                r = Rect{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                         std::max(r.bottom, y + 1)};
            }
    // Without ink r is still inside out, {60, 40, 0, 0} for a 60 by 40 image, so a zero Rect is
    // returned instead.
    return any ? r : Rect{};
}

bool AllWhite(const QImage& image) {
    return InkBounds(image) == Rect{};
}

QRgb ForeRgb() {
    // TheForeColor keeps red in its lowest byte, then green, then blue, the reverse of QRgb. Its
    // top byte is dropped here, so tests check that byte separately.
    return qRgb(TheForeColor & 0xFF, (TheForeColor >> 8) & 0xFF, (TheForeColor >> 16) & 0xFF);
}

TEST(DrawingColours, ForeColorConstantsAndOthersKeepTheColour) {
    const std::pair<std::int32_t, QRgb> cases[] = {
        {30, qRgb(255, 255, 255)}, {33, qRgb(0, 0, 0)},    {69, qRgb(255, 255, 0)},
        {137, qRgb(128, 0, 128)},  {205, qRgb(255, 0, 0)}, {273, qRgb(0, 255, 255)},
        {341, qRgb(0, 128, 0)},    {409, qRgb(0, 0, 255)}};
    for (const auto& [constant, rgb] : cases) {
        ForeColor(constant);
        EXPECT_EQ(ForeRgb(), rgb) << constant;
        EXPECT_EQ(TheForeColor >> 24, 0u);
    }
    ForeColor(205);
    ForeColor(500);
    EXPECT_EQ(ForeRgb(), qRgb(255, 0, 0));
}

TEST(DrawingColours, ChannelsOnTheSixteenBitScaleGiveTheirHighByte) {
    // A negative channel counts as itself plus 65536, and the result is the whole part after
    // dividing by 256. So -16000 becomes 49536 and gives 193, while -32000 and -32001 fall on
    // either side of a step, at 131 and 130.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-1, 255},    {-16000, 193}, {-32000, 131}, {-32001, 130}, {32000, 125},
        {65535, 255}, {0, 0},        {255, 0},      {256, 1}};
    for (const auto& [channel, byte] : cases) EXPECT_EQ(ChannelToByte(channel), byte) << channel;
    RGBForeColor(RGBColor{-1, 0, 0});
    // RGBForeColor sets the top byte to 2, where ForeColor leaves 0. Blue, green and red follow,
    // and 193 is C1 in hexadecimal.
    EXPECT_EQ(TheForeColor, 0x020000FFu);
    RGBForeColor(RGBColor{-16000, -16000, -16000});
    EXPECT_EQ(TheForeColor, 0x02C1C1C1u);
}

TEST(DrawingText, SizeAndFaceSettings) {
    // Each of these sizes is set two smaller than asked, so 12 gives 10.
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{10, 8}, {12, 10}, {9, 7}, {14, 12}};
    for (const auto& [size, points] : sizes) {
        TextSize(size);
        EXPECT_EQ(CurrentTextSize, points) << size;
    }
    TextFace(styleBold);
    EXPECT_EQ(CurrentTextStyle, TextStyle::Bold);
    TextFace(styleBold | styleItalic);
    EXPECT_EQ(CurrentTextStyle, TextStyle::Bold);
    TextFace(0);
    EXPECT_EQ(CurrentTextStyle, TextStyle::Plain);
    TextFace(styleItalic);
    EXPECT_EQ(CurrentTextStyle, TextStyle::Plain);
}

// An image and a paint box at (100, 200) of window 753, drawn on in window coordinates.
class DrawingTest : public ServicesTest {
  protected:
    // Subtracting (100, 200) turns a window coordinate into a picture pixel, so a rectangle from
    // (110, 210) starts at pixel (10, 10). The paint box is whitened here because ink is whatever
    // is not white, and ClearPicture leaves a paint box's picture alone.
    void SetUp() override {
        ServicesTest::SetUp();
        window = MakeWindow(753, 400, 400);
        image = AddItem<TImage>(window, 321, 100, 200, 60, 40);
        box = AddItem<TPaintBox>(window, 850, 100, 200, 60, 40);
        box->canvas().fill(Qt::white);
    }
    void Select(int tag) { ToolboxCall(tbGetItem, 753, 0, 0, tag); }

    TForm* window = nullptr;
    TImage* image = nullptr;
    TPaintBox* box = nullptr;
};

TEST_F(DrawingTest, PenWidthTwoShiftsOnlyTheNamedCoordinates) {
    struct Case {
        const char* routine;
        void (*draw)();
        Rect ink;  // the pen of width 2 lies one pixel outside the outline it draws
    };
    // In picture pixels the rectangle is {10, 10, 50, 30}. The ink of FillRect spills one pixel
    // past all four sides, while FrameRect keeps its left side at 10 and FrameOval both its left
    // and top.
    const Case cases[] = {
        {"FrameRect",
         [] {
             FrameRect(Rect{110, 210, 150, 230});
         },
         Rect{10, 9, 51, 31}},
        {"FrameOval",
         [] {
             FrameOval(Rect{110, 210, 150, 230});
         },
         Rect{10, 10, 51, 31}},
        {"FillRect",
         [] {
             FillRect(Rect{110, 210, 150, 230}, kSolidPattern);
         },
         Rect{9, 9, 51, 31}},
    };
    for (const Case& c : cases) {
        Select(321);
        ClearPicture();
        PenSize(2, 2);
        c.draw();
        EXPECT_EQ(InkBounds(image->picture()), c.ink) << c.routine;
    }
}

TEST_F(DrawingTest, FramesLeaveTheInsideSolidFillsPaintItEraseWhitensIt) {
    Select(321);
    ClearPicture();
    ForeColor(205);
    FrameRect(Rect{110, 210, 150, 230});
    EXPECT_EQ(image->picture().pixel(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image->picture().pixel(30, 20), qRgb(255, 255, 255));
    FillRect(Rect{110, 210, 150, 230}, 0);  // pattern 0 is the hollow fill: outline only
    EXPECT_EQ(image->picture().pixel(30, 20), qRgb(255, 255, 255));
    FillRect(Rect{110, 210, 150, 230}, kSolidPattern);
    EXPECT_EQ(image->picture().pixel(30, 20), qRgb(255, 0, 0));
    EXPECT_EQ(InkBounds(image->picture()), (Rect{10, 10, 50, 30}));
    // With this pen the fill spills over to {9, 9, 51, 31}, so erasing just the given rectangle
    // would leave a red border.
    PenSize(2, 2);
    FillRect(Rect{110, 210, 150, 230}, kSolidPattern);
    EraseRect(Rect{110, 210, 150, 230});  // the border of the wide pen goes too
    EXPECT_TRUE(AllWhite(image->picture()));
    EXPECT_EQ(TheForeColor, 0x0000FFu) << "erasing leaves the drawing colour";
}

TEST_F(DrawingTest, DrawStringPutsTheBottomLeftOfTheTextBoxAtThePen) {
    Select(321);
    ClearPicture();
    PenSize(2, 2);
    TextSize(12);
    MoveTo(110, 230);
    DrawString("Hg");
    const int height = TextHeight(FontSpec{"MS Sans Serif", 13, false});
    // The pen stands at picture point (10, 30). The limits are ranges because the ink's place
    // within the text box depends on the glyphs. The g brings a descender, which must also stay
    // above row 30.
    const Rect ink = InkBounds(image->picture());
    EXPECT_GE(ink.left, 11);
    EXPECT_LE(ink.left, 13);
    EXPECT_GE(ink.top, 30 - height);
    EXPECT_LE(ink.bottom, 30);
    EXPECT_GT(ink.bottom, 30 - height / 2) << "the text stands on the pen's line";
}

TEST_F(DrawingTest, HiddenPaintBoxTakesOnlyFillsAndPenMoves) {
    box->hide();
    Select(850);
    PenSize(1, 1);
    MoveTo(110, 210);
    LineTo(150, 230);
    FrameRect(Rect{105, 205, 120, 220});
    FrameOval(Rect{105, 205, 120, 220});
    DrawString("Hidden");
    ClearPicture();
    EXPECT_TRUE(AllWhite(box->canvas()));
    FillRect(Rect{130, 210, 140, 220}, kSolidPattern);
    EXPECT_EQ(InkBounds(box->canvas()), (Rect{30, 10, 40, 20}));

    box->show();
    // The earlier fill has to go, or it would widen the bounds. The line includes its end point,
    // rows 10 to 30, so the exclusive bottom is 31.
    box->canvas().fill(Qt::white);
    MoveTo(110, 210);
    LineTo(110, 230);
    EXPECT_EQ(InkBounds(box->canvas()), (Rect{10, 10, 11, 31}));
}

TEST_F(DrawingTest, DrawingOverInWhiteLeavesNoTrace) {
    const std::pair<const char*, void (*)()> cases[] = {
        {"oval",
         [] {
             PenSize(2, 2);
             FrameOval(Rect{105, 205, 150, 235});
         }},
        {"text",
         [] {
             TextFace(styleBold);
             MoveTo(104, 230);
             DrawString("Aa 1/2");
         }},
        {"round rect",
         [] {
             PenSize(3, 3);
             FrameRoundRect(Rect{105, 205, 150, 235}, 12, 8);
         }},
    };
    // Both passes run the same routine, which sets its own pen and position, so white must cover
    // the very pixels that red did. An edge blended with the background would keep a tint of red.
    for (const auto& [name, draw] : cases) {
        Select(321);
        ClearPicture();
        ForeColor(205);
        draw();
        EXPECT_FALSE(AllWhite(image->picture())) << name;
        ForeColor(30);
        draw();
        EXPECT_TRUE(AllWhite(image->picture())) << name;
    }
}

TEST_F(DrawingTest, WideWhiteLineCoversTheThinLineItErases) {
    // The lines run down to the right, nearly level to the left and almost straight up, because
    // the pixels a thin line takes depend on its slope. The wide pen has one pixel to spare on
    // each side.
    const std::pair<Point, Point> lines[] = {
        {{105, 205}, {150, 233}}, {{150, 205}, {105, 210}}, {{120, 236}, {121, 203}}};
    for (const auto& [from, to] : lines) {
        Select(321);
        ClearPicture();
        PenSize(1, 1);
        MoveTo(from.h, from.v);
        LineTo(to.h, to.v);
        ForeColor(30);
        PenSize(3, 3);
        MoveTo(from.h, from.v);
        LineTo(to.h, to.v);
        EXPECT_TRUE(AllWhite(image->picture())) << from.h << "," << from.v;
    }
}

TEST_F(DrawingTest, ClearPictureWhitensImagesAtTheirSizeAndAlwaysSetsBlack) {
    Select(321);
    ForeColor(205);
    FillRect(Rect{100, 200, 160, 240}, kSolidPattern);
    // Blue is set so that the black found afterwards must come from ClearPicture.
    ForeColor(409);
    ClearPicture();
    EXPECT_TRUE(AllWhite(image->picture()));
    EXPECT_EQ(TheForeColor, 0u);

    image->setBounds(100, 200, 173, 44);  // a symbol grown for its genotype rows
    Select(321);
    ClearPicture();
    EXPECT_EQ(image->picture().size(), QSize(173, 44));
    // This corner lies beyond the former 60 by 40 picture, so its ink would be cut off if the
    // picture had kept that size.
    FillRect(Rect{260, 230, 273, 244}, kSolidPattern);
    EXPECT_EQ(InkBounds(image->picture()), (Rect{160, 30, 173, 44}));

    Select(850);
    ForeColor(205);
    FillRect(Rect{100, 200, 120, 220}, kSolidPattern);
    ClearPicture();
    EXPECT_EQ(TheForeColor, 0u);
    EXPECT_FALSE(AllWhite(box->canvas())) << "a paint box keeps its picture";
}

}  // namespace
}  // namespace tvl
