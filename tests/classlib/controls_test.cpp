// Controls: stacking and hit-testing of windowless controls, own flags, paint boxes, menus.
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "classlib/fonts.h"
#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "classlib/raster.h"
#include "classlib/windowed_controls.h"
#include "classlib_fixture.h"
#include "shown_pixels.h"

namespace tvl {
namespace {

// Format_RGB32 has no real alpha, and pixel() reads it back with 0xFF in the top byte. That is why
// the tests mask with 0xFFFFFF before they compare with a plain colour such as 0x0000FF.
QImage Filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Gives each test a shown form with a 300 by 200 client area, so that the coordinates in the tests
// are fixed. The base SetUp has to run first, because it makes the application and resets the
// seams before a form exists. The form is not deleted here: the base TearDown releases whatever is
// in the application's form list, and a delete here as well would free it twice.
class ControlsTest : public ClasslibTest {
  protected:
    void SetUp() override {
        ClasslibTest::SetUp();
        form = new TForm(753);
        form->setClientSize(300, 200);
        form->show();
    }
    // The picture has the size of the bounds, so picture pixel (0, 0) lies at the control's top
    // left corner. The order of the calls matters where two images overlap, since the later one is
    // stacked higher.
    TImage* image(int tag, QRect bounds, QColor colour) {
        auto* control = new TImage(form);
        control->setTag(tag);
        control->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        control->setPicture(Filled(bounds.width(), bounds.height(), colour));
        return control;
    }
    QRgb pixelAt(int x, int y) { return form->grabClient().pixel(x, y) & 0xFFFFFF; }
    TForm* form = nullptr;
};

// The squares cover 10 to 59 and 40 to 89 on both axes, so (45, 45) lies in both and (15, 15) only
// in the red one. The three clicks at (45, 45) reach tag 2 first, then tag 1 while the upper image
// is hidden, then tag 1 again while it is shown but disabled.
TEST_F(ControlsTest, LaterWindowlessControlsPaintAndTakeClicksOnTop) {
    auto* below = image(1, QRect(10, 10, 50, 50), Qt::red);
    auto* above = image(2, QRect(40, 40, 50, 50), Qt::blue);
    std::vector<int> clicked;
    for (TImage* control : {below, above})
        control->onClick = [&](TComponent* sender) { clicked.push_back(sender->tag()); };

    EXPECT_EQ(pixelAt(45, 45), 0x0000FFu);
    EXPECT_EQ(pixelAt(15, 15), 0xFF0000u);
    SendClick(*form, QPoint(45, 45));
    above->hide();
    EXPECT_EQ(pixelAt(45, 45), 0xFF0000u);
    SendClick(*form, QPoint(45, 45));
    above->show();
    above->setEnabled(false);  // a disabled control lets the click through
    SendClick(*form, QPoint(45, 45));
    EXPECT_EQ(clicked, (std::vector<int>{2, 1, 1}));
}

// (200, 150) is inside the client area but on no control, so the form gets the event in its own
// client coordinates. The button is recorded as its enum number, which is 1 for Right.
TEST_F(ControlsTest, PressOutsideControlsReachesTheFormHandlers) {
    std::vector<std::string> events;
    form->onMouseDown = [&](TForm*, MouseButton b, int x, int y) {
        events.push_back("down " + std::to_string(int(b)) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    };
    form->onMouseUp = [&](TForm*, MouseButton, int, int) { events.push_back("up"); };
    SendClick(*form, QPoint(200, 150), MouseButton::Right);
    EXPECT_EQ(events, (std::vector<std::string>{"down 1 200,150", "up"}));
}

// Handlers get positions relative to the control: (15, 20) on the form less the corner (10, 10) is
// (5, 10). The double click stands in for the second press and runs two handlers, and the release
// after it must not add a second "click".
TEST_F(ControlsTest, DoubleClickRunsTheDoubleClickHandlerBeforeMouseDown) {
    auto* symbol = image(321, QRect(10, 10, 40, 40), Qt::white);
    std::vector<std::string> events;
    symbol->onDblClick = [&](TComponent*) { events.push_back("dbl"); };
    symbol->onMouseDown = [&](TComponent*, MouseButton, int x, int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    symbol->onClick = [&](TComponent*) { events.push_back("click"); };
    SendMouse(*form, MouseAction::Press, QPoint(15, 20));
    SendMouse(*form, MouseAction::Release, QPoint(15, 20));
    SendMouse(*form, MouseAction::DoubleClick, QPoint(15, 20));
    SendMouse(*form, MouseAction::Release, QPoint(15, 20));
    EXPECT_EQ(events, (std::vector<std::string>{"down 5,10", "click", "dbl", "down 5,10"}));
}

TEST_F(ControlsTest, ControlReleasedFromItsOwnMouseDownGetsNoFurtherEvents) {
    auto* marker = new TShape(form);
    marker->setBounds(100, 100, 8, 8);
    int ups = 0;
    marker->onMouseDown = [&](TComponent* sender, MouseButton, int, int) {
        // The handler destroys the control it was called for, while the second half of the click
        // is still to come. Nothing may follow the flush in this handler that uses sender or
        // marker.
        form->releaseComponent(sender);
        FlushDeletes();  // even if deleted at once, the release must not touch it
    };
    marker->onMouseUp = [&](TComponent*, MouseButton, int, int) { ++ups; };
    SendClick(*form, QPoint(103, 103));
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(form->componentCount(), 0);
}

// visible() and enabled() report what was set on the control itself, while showing() also depends
// on the panel. boundsInForm() adds the panel's corner even while the panel is hidden: (5, 30)
// inside a panel at (10, 10) gives (15, 40).
TEST_F(ControlsTest, OwnFlagsAreKeptApartFromTheContainersState) {
    auto* panel = new TPanel(form);
    panel->setBounds(10, 10, 100, 80);
    auto* radio = new TRadioButton(form);
    radio->setParentPanel(panel);
    radio->setBounds(5, 5, 80, 20);
    auto* label = new Tlabelp(form);
    label->setParentPanel(panel);
    label->setBounds(5, 30, 40, 15);
    panel->hide();
    EXPECT_TRUE(radio->visible());
    EXPECT_FALSE(radio->showing());
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(label->boundsInForm(), QRect(15, 40, 40, 15));
    panel->setEnabled(false);
    EXPECT_TRUE(radio->enabled());
}

TEST_F(ControlsTest, AutoSizedLabelFollowsItsCaption) {
    auto* label = new Tlabelp(form);
    label->setFont(FontSpec{"Arial", 12, false});
    label->setCaption("Hi");
    const int narrow = label->width();
    label->setCaption("Hi there, a longer caption");
    EXPECT_GT(label->width(), narrow);
    // Auto-sizing has to be off before the width is set, or the next caption would replace the 10
    // with its own width.
    label->setAutoSize(false);
    label->setWidth(10);
    label->setCaption("Another text");
    EXPECT_EQ(label->width(), 10);
}

// The count tells two kinds of repaint apart: changed() shows the box's canvas again without
// running the handler, while hiding and showing makes the handler due. pixelAt is called between
// the counts, so the final 2 also shows that grabbing the form does not run it.
TEST_F(ControlsTest, PaintBoxRunsItsHandlerOnlyForRepaintsTheProgramCauses) {
    auto* box = new TPaintBox(form);
    box->setBounds(0, 0, 100, 100);
    int paints = 0;
    box->onPaint = [&](TComponent*) {
        ++paints;
        box->canvas().setPixel(5, 5, qRgb(0, 0, 255));
    };
    form->updateNow();
    EXPECT_EQ(paints, 1);
    // Drawing outside the handler stays until the program repaints the box.
    box->canvas().setPixel(50, 50, qRgb(255, 0, 0));
    box->changed();
    form->updateNow();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(pixelAt(50, 50), 0xFF0000u);
    box->hide();
    box->show();
    form->updateNow();
    EXPECT_EQ(paints, 2);
    // The red pixel is gone because the box starts from a white canvas before its handler runs
    // again; only what the handler draws, the blue pixel, comes back.
    EXPECT_EQ(pixelAt(50, 50), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(5, 5), 0x0000FFu);
}

TEST_F(ControlsTest, OverlayLiesAboveWindowlessControls) {
    image(1, QRect(0, 0, 50, 50), Qt::red);
    form->overlay().setPixel(10, 10, qRgb(0, 255, 0));
    form->overlayChanged();
    EXPECT_EQ(pixelAt(10, 10), 0x00FF00u);
    form->clearOverlay();
    EXPECT_EQ(pixelAt(10, 10), 0xFF0000u);
}

// Records the regions that a widget is asked to paint.
class PaintRegions : public QObject {
  public:
    // Qt drops an event filter when the filter object is destroyed, so a local recorder may end
    // before the widget it watches.
    explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
    // Grows with each paint event until the test resets it, so one check can cover several paints.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget; true would swallow the paint and leave the
        // window undrawn.
        return false;
    }
};

TEST_F(ControlsTest, OverlayIsMadeAtTheFirstDrawingAndFreedWhenCleared) {
    image(1, QRect(0, 0, 50, 50), Qt::red);
    EXPECT_EQ(test::ShownClient(*form).pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
    // Showing the window has already painted it once, so painting alone must not create the
    // overlay; the call to overlay() below does.
    EXPECT_FALSE(form->hasOverlay());
    form->overlay().setPixel(10, 10, qRgb(0, 255, 0));
    form->overlayChanged(QRect(10, 10, 1, 1));
    EXPECT_TRUE(form->hasOverlay());
    EXPECT_EQ(test::ShownClient(*form).pixel(10, 10) & 0xFFFFFF, 0x00FF00u);
    form->clearOverlay();
    EXPECT_FALSE(form->hasOverlay());
    EXPECT_EQ(test::ShownClient(*form).pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
}

// A drawing on the overlay repaints the rectangle it touched, and its clearing only the
// rectangles drawn on since the last one; the rest of the window stays as flushed.
TEST_F(ControlsTest, OverlayDrawingsRepaintOnlyTheirRectangles) {
    image(1, QRect(0, 0, 300, 200), Qt::red);
    // Flushes the paints still due from setting up the form and image. Without it the recorder
    // below would also count that first full repaint.
    test::ShownClient(*form);
    PaintRegions regions(form->clientWidget());
    // The temporary painter ends with this statement, so the drawing is finished before the
    // overlay is reported as changed.
    QPainter(&form->overlay()).fillRect(20, 30, 8, 6, Qt::blue);
    form->overlayChanged(QRect(20, 30, 8, 6));
    test::ShownClient(*form);
    EXPECT_EQ(regions.painted, QRegion(20, 30, 8, 6));
    regions.painted = QRegion();
    QPainter(&form->overlay()).fillRect(200, 100, 5, 5, Qt::blue);
    form->overlayChanged(QRect(200, 100, 5, 5));
    const QImage shown = test::ShownClient(*form);
    EXPECT_EQ(regions.painted, QRegion(200, 100, 5, 5));
    // The first blue rectangle was not repainted this time, yet it must still be on the window.
    EXPECT_EQ(shown.pixel(24, 33) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shown.pixel(202, 102) & 0xFFFFFF, 0x0000FFu);
    regions.painted = QRegion();
    form->clearOverlay();
    const QImage cleared = test::ShownClient(*form);
    // The box round both drawings runs from (20, 30) to the far edges 200 + 5 = 205 and 100 + 5 =
    // 105, hence 185 by 75. Only this outer extent is checked, not the gap between the two.
    EXPECT_EQ(regions.painted.boundingRect(), QRect(20, 30, 185, 75));
    EXPECT_EQ(cleared.pixel(24, 33) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(cleared.pixel(202, 102) & 0xFFFFFF, 0xFF0000u);
}

// A label's lines stand where the painter puts a text laid out in the label's rectangle, also
// after its caption, width or font changed since it was last painted.
TEST_F(ControlsTest, LabelTextStandsWhereThePainterLaysItOut) {
    struct Case {
        const char* caption;
        TextAlignment alignment;
        bool wrap;
        // Used only by the wrapped cases; the others keep the full 200, so their 0 never reaches
        // the label.
        int width;
        FontSpec font;
    };
    const Case cases[] = {
        {"Pathways through A", TextAlignment::Left, false, 0, {}},
        {"Two lines\nof text", TextAlignment::Right, false, 0, {}},
        {"A caption long enough to wrap onto three lines here", TextAlignment::Left, true, 120, {}},
        {"Centred and wrapped over lines", TextAlignment::Center, true, 90, {"Arial", 16, true}},
        {"Right and wrapped over lines", TextAlignment::Right, true, 90, {"System", 15, false}},
    };
    auto* label = new Tlabelp(form);
    label->setAutoSize(false);
    for (const Case& c : cases) {
        label->setFont(c.font);
        label->setWordWrap(c.wrap);
        label->setAlignment(c.alignment);
        label->setBounds(10, 10, 200, 70);
        label->setCaption("stale");
        // Shows the label once with another caption, and for wrapped cases another width, so that
        // a layout kept from this paint would spoil the comparison below.
        test::ShownClient(*form);
        label->setBounds(10, 10, c.wrap ? c.width : 200, 70);
        label->setCaption(c.caption);
        QImage expected(300, 200, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            // The inner block ends the painter before the image is compared.
            QPainter painter(&expected);
            // A label paints within its bounds; smoothed glyphs can reach a pixel past them.
            painter.setClipRect(label->bounds());
            painter.setFont(ProgramFont(c.font));
            const int align = c.alignment == TextAlignment::Right    ? Qt::AlignRight
                              : c.alignment == TextAlignment::Center ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
            painter.drawText(label->bounds(),
                             Qt::AlignTop | align | (c.wrap ? Qt::TextWordWrap : 0),
                             QString::fromUtf8(c.caption));
        }
        // The whole client area is compared, so stray pixels outside the label fail too. QImage
        // equality also needs the same size and format, which is why expected is 300 by 200 in
        // RGB32.
        EXPECT_EQ(test::ShownClient(*form), expected) << c.caption;
    }
}

// White is the colour that lets the yellow form through. Form (12, 12) is picture (2, 2), inside
// the blue square. Form (22, 22) is picture (12, 12), which was see-through at first and must turn
// red after the second drawing, so a mask kept from the first showing would be caught.
TEST_F(ControlsTest, TransparentImageShowsItsPictureAsChanged) {
    auto* picture = image(1, QRect(10, 10, 20, 20), Qt::white);
    picture->setTransparent(true);
    form->setColor(Qt::yellow);
    QPainter(&picture->picture()).fillRect(0, 0, 5, 5, Qt::blue);
    picture->changed();
    QImage shown = test::ShownClient(*form);
    EXPECT_EQ(shown.pixel(12, 12) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shown.pixel(20, 20) & 0xFFFFFF, 0xFFFF00u);
    QPainter(&picture->picture()).fillRect(10, 10, 5, 5, Qt::red);
    picture->changed();
    shown = test::ShownClient(*form);
    EXPECT_EQ(shown.pixel(12, 12) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shown.pixel(22, 22) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(28, 14) & 0xFFFFFF, 0xFFFF00u);
}

// Controls in the default colours share one palette, so the style's cached pictures of one
// window serve the next; a control in colours of its own gets them, and loses them again.
TEST_F(ControlsTest, ButtonsInDefaultColoursShareOnePalette) {
    auto* other = new TForm(754);
    auto* first = new TButton(form);
    auto* second = new TButton(other);
    auto* coloured = new TButton(form);
    coloured->setColor(Qt::yellow);
    coloured->setFontColor(Qt::red);
    auto paletteOf = [](TButton* button) { return button->widget()->palette(); };
    // Equal cache keys mean that the palettes share the same data, which is stricter than having
    // equal colours.
    EXPECT_EQ(paletteOf(first).cacheKey(), paletteOf(second).cacheKey());
    EXPECT_EQ(paletteOf(coloured).color(QPalette::Button), QColor(Qt::yellow));
    EXPECT_EQ(paletteOf(coloured).color(QPalette::ButtonText), QColor(Qt::red));
    // An invalid QColor takes the button's own colour away again. Both colours must be back at
    // their defaults before the shared palette returns.
    coloured->setColor(QColor());
    coloured->setFontColor(first->fontColor());
    EXPECT_EQ(paletteOf(coloured).cacheKey(), paletteOf(first).cacheKey());
}

// Text in a window is smoothed as the platform does it; text drawn into the program's own
// pictures keeps pure colours, so that their pixels can be tested.
TEST_F(ControlsTest, WindowTextIsSmoothedAndPictureTextIsNot) {
    // Counts pixels with a grey value from 41 to 214. Pure black (0) and pure white (255) fall
    // outside, so black text on white scores only where its edges are blended.
    auto countGreys = [](const QImage& image) {
        int greys = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                if (grey > 40 && grey < 215) ++greys;
            }
        return greys;
    };
    const FontSpec arial{"Arial", 24, false};
    auto* label = new Tlabelp(form);
    label->setFont(arial);
    label->setCaption("Gene sharing 1/2");
    EXPECT_GT(countGreys(form->grabClient().copy(label->left(), label->top(), label->width(),
                                                 label->height())),
              0);
    QImage picture = Filled(200, 40, Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(PictureFont(arial));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(2, 30), "Gene sharing 1/2");
    }
    EXPECT_EQ(countGreys(picture), 0);
}

TEST_F(ControlsTest, ListBoxReadsMinusOneWhenTheSelectionIsCleared) {
    auto* list = new TListBox(form);
    list->setItems({"a", "b", "c"});
    // Filling the list selects nothing by itself.
    EXPECT_EQ(list->itemIndex(), -1);
    list->setItemIndex(2);
    EXPECT_EQ(list->itemIndex(), 2);
    list->setItemIndex(-1);
    EXPECT_EQ(list->itemIndex(), -1);
}

// And works bit by bit: 0x306090 with white stays as it is, and with black becomes 0. Or does the
// reverse: 0x100000 with black stays, and with 0x000022 becomes 0x100022.
TEST(RasterTest, AndKeepsTheDestinationUnderWhiteAndOrUnderBlack) {
    QImage window = Filled(4, 1, QColor(0x30, 0x60, 0x90));
    QImage sprite = Filled(4, 1, Qt::white);
    sprite.setPixel(1, 0, qRgb(0, 0, 0));
    CopyPictureRect(window, QRect(0, 0, 4, 1), sprite, QRect(0, 0, 4, 1), RasterOp::And);
    EXPECT_EQ(window.pixel(0, 0) & 0xFFFFFF, 0x306090u);
    EXPECT_EQ(window.pixel(1, 0) & 0xFFFFFF, 0x000000u);
    QImage bitmap = Filled(2, 1, QColor(0x10, 0x00, 0x00));
    QImage black = Filled(2, 1, Qt::black);
    black.setPixel(1, 0, qRgb(0, 0, 0x22));
    CopyPictureRect(bitmap, QRect(0, 0, 2, 1), black, QRect(0, 0, 2, 1), RasterOp::Or);
    EXPECT_EQ(bitmap.pixel(0, 0) & 0xFFFFFF, 0x100000u);
    EXPECT_EQ(bitmap.pixel(1, 0) & 0xFFFFFF, 0x100022u);
}

// ---- menus ----

TEST_F(ControlsTest, MenuItemsKnowTheirPositionGroupAndState) {
    // Items take the group of their menu, 128, unless they are given their own, as description is
    // with 108. The "-" item takes up position 1, so description stands at 2.
    TMenuItem* info = form->createMenu()->addMenu(108, 128, "Information");
    auto* about = info->addItem(101, "About Tovalin");
    info->addItem(0, "-");
    auto* description = info->addItem(161, "Program description");
    description->setGroupIndex(108);
    EXPECT_EQ(about->menuIndex(), 0);
    EXPECT_EQ(description->menuIndex(), 2);
    EXPECT_EQ(description->groupIndex(), 108);
    EXPECT_EQ(about->groupIndex(), 128);
    EXPECT_EQ(description->parentItem(), info);
    EXPECT_EQ(form->componentCount(), 4);  // the menu and its items are components

    int clicks = 0;
    description->onClick = [&](TComponent*) { ++clicks; };
    description->click();
    description->setEnabled(false);
    description->click();
    // Enabled again first, so that only the block can be what drops the next click.
    description->setEnabled(true);
    {
        CommandBlock block;
        description->click();
    }
    EXPECT_EQ(clicks, 1);
}

// The click sent under the block is lost, not kept for later: the count is still 0 after the block
// has ended, and the second click alone brings it to 1.
TEST_F(ControlsTest, InputBlockDropsClicksOnButtons) {
    auto* button = new TButton(form);
    button->setBounds(10, 10, 80, 25);
    int clicks = 0;
    button->onClick = [&](TComponent*) { ++clicks; };
    {
        InputBlock block;
        SendClick(*form, QPoint(20, 20));
    }
    EXPECT_EQ(clicks, 0);
    SendClick(*form, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tvl
