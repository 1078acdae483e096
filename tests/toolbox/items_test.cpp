// Item operations of ToolboxCall: search order, panel rule, cloning, moving, disposal.
#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "classlib/windowed_controls.h"
#include "toolbox/events.h"
#include "window_fixture.h"

namespace tvl {
namespace {

// Each handler of the window below writes its own number here, so a test can call a handler on a
// copy and see which one the copy received. It keeps its value until the next handler runs.
int lastHandler = 0;

// Window 220: two labels sharing Tag 41, a symbol with handlers, a shape, a marker whose
// copies keep its mouse-down handler, a paint box, a button, an edit, and a panel of radios.
WindowDefinition Items220() {
    ControlDefinition first = Control(ComponentClass::Label, 41, 10, 10, 60, 16, "first");
    first.font = {"Arial", 13, true};
    first.alignment = TextAlignment::Right;
    // It has the same Tag as the first label and a different caption, which lets a test tell which
    // of the two a search found.
    ControlDefinition second = Control(ComponentClass::Label, 41, 10, 30, 60, 16, "second");
    ControlDefinition symbol = Control(ComponentClass::Image, 321, 100, 10, 40, 30);
    symbol.transparent = true;
    symbol.onMouseDown = [](TComponent*, MouseButton, int, int) { lastHandler = 1; };
    symbol.onMouseUp = [](TComponent*, MouseButton, int, int) { lastHandler = 2; };
    symbol.onDblClick = [](TComponent*) { lastHandler = 3; };
    ControlDefinition shape = Control(ComponentClass::Shape, 101, 150, 10, 12, 12);
    shape.penColor = Qt::blue;
    shape.brushColor = Qt::green;
    shape.onMouseDown = [](TComponent*, MouseButton, int, int) { lastHandler = 4; };
    ControlDefinition marker = Control(ComponentClass::Shape, 780, 170, 10, 8, 8);
    // This flag separates the marker from the shape above: both have a mouse-down handler, but
    // only copies of the marker get it.
    marker.copiesTakeMouseDown = true;
    marker.onMouseDown = [](TComponent* s, MouseButton, int, int) { CommandClick(s); };
    ControlDefinition box = Control(ComponentClass::PaintBox, 850, 190, 10, 50, 50);
    box.onPaint = [](TComponent*) { lastHandler = 5; };
    box.onMouseDown = [](TComponent*, MouseButton, int, int) { lastHandler = 6; };
    ControlDefinition button = Control(ComponentClass::Button, 900, 10, 150, 60, 25, "Help");
    button.font = {"Arial", 12, false};
    button.onMouseDown = [](TComponent*, MouseButton, int, int) { lastHandler = 7; };
    ControlDefinition edit = Control(ComponentClass::Edit, 31, 100, 60, 50, 20);
    ControlDefinition panel = Control(ComponentClass::Panel, 40, 160, 80, 120, 90);
    std::vector<ControlDefinition> controls = {first, second, symbol, shape, marker,
                                               box,   button, edit,   panel};
    // A container is named by its place among the window's components. The panel is the last of
    // nine controls, so it has index 8 in the vector and 9 in the window. The size must be read
    // before the radios are added.
    const int panelIndex = static_cast<int>(controls.size());  // after the leading bevel
    // The radios get Tags 43, 44 and 45 and tops 5, 30 and 55, measured inside the panel.
    for (int k = 0; k < 3; ++k) {
        ControlDefinition radio =
            Control(ComponentClass::RadioButton, 43 + k, 5, 5 + 25 * k, 100, 20, "choice");
        radio.container = panelIndex;
        controls.push_back(radio);
    }
    WindowDefinition window = Window(220, controls);
    // Menu items are components too, but no item search finds them.
    window.menus = {{1, 1, 1, "Menu", {{61, "Item", nullptr}}}};
    return window;
}

class ItemsTest : public ToolboxWindowTest {
  protected:
    void SetUp() override {
        ToolboxWindowTest::SetUp();
        RegisterWindow(220, Items220);
        window = Open(220);
        lastHandler = 0;
    }
    // Returns null when nothing has the Tag. Each call also replaces CurrentItem and the Item
    // fields of ToolboxGlobals, so a test must read those before it calls Get again.
    TControl* Get(int tag) {
        ToolboxCall(tbGetItem, 220, 0, 0, tag);
        return CurrentItem;
    }
    // The three calls depend on each other: the search picks the template, the clone makes its
    // copy the current item, and the new Tag then goes to that copy. The copy starts hidden.
    TControl* Clone(int templateTag, int newTag) {
        ToolboxCall(tbSetTemplateItem, 220, 0, 0, templateTag);
        ToolboxCall(tbCloneItem);
        ToolboxCall(tbSetItemTag, 0, newTag);
        return CurrentItem;
    }
    TForm* window = nullptr;
};

TEST_F(ItemsTest, SearchTakesTheFirstControlWithTheTagAndSkipsMenuItems) {
    EXPECT_EQ(Get(41)->caption(), "first");
    const int firstIndex = ToolboxGlobals.ItemIndex;
    EXPECT_EQ(window->component(firstIndex), CurrentItem);
    // The rectangle holds edges, not a size: left 10 plus width 60 gives right 70, and top 10 plus
    // height 16 gives bottom 26.
    EXPECT_EQ(ToolboxGlobals.ItemRect, (Rect{10, 10, 70, 26}));

    EXPECT_EQ(Get(61), nullptr);
    // A failed search sets the index to 0, which is also the index of a real component. Only a
    // null CurrentItem tells that nothing was found.
    EXPECT_EQ(ToolboxGlobals.ItemIndex, 0);

    TControl* copy = Clone(41, 322);
    EXPECT_EQ(Get(322), copy);
    EXPECT_EQ(ToolboxGlobals.ItemIndex, window->componentCount() - 1);
    Clone(41, 41);
    EXPECT_EQ(Get(41)->caption(), "first");  // a copy with an earlier Tag stays unseen
    EXPECT_EQ(ToolboxGlobals.ItemIndex, firstIndex);

    EXPECT_EQ(Get(999), nullptr);
    EXPECT_EQ(ToolboxGlobals.ItemIndex, 0);
    // The sign of a window number counts: -220 does not find window 220.
    ToolboxCall(tbGetItem, -220, 0, 0, 41);
    EXPECT_EQ(CurrentItem, nullptr);
}

TEST_F(ItemsTest, DescribeReportsOwnFlagsCheckedStateAndResID) {
    Get(44);
    EXPECT_EQ(ToolboxGlobals.ItemVisible, 1);
    EXPECT_EQ(ToolboxGlobals.ItemEnabled, 1);
    EXPECT_EQ(ToolboxGlobals.ItemChecked, 0);
    qobject_cast<TRadioButton*>(CurrentItem.data())->setChecked(true);
    ToolboxCall(tbDisableItem, 220, 0, 0, 44);
    ToolboxCall(tbHideItem, 220, 0, 0, 40);  // the panel, not the radio's own flag
    Get(44);
    EXPECT_EQ(ToolboxGlobals.ItemVisible, 1);
    // Disabled is reported as -1, whereas an unchecked control is reported as 0, so the two fields
    // cannot be tested in the same way.
    EXPECT_EQ(ToolboxGlobals.ItemEnabled, -1);
    EXPECT_EQ(ToolboxGlobals.ItemChecked, 1);
}

TEST_F(ItemsTest, HidingTheLastVisibleMemberHidesThePanelAndShowingOneShowsIt) {
    TControl* panel = Get(40);
    ToolboxCall(tbHideItem, 220, 0, 0, 43);
    ToolboxCall(tbShowItem, 220, 0, 0, -44);  // a negative Tag hides
    EXPECT_FALSE(Get(44)->visible());
    // Radio 45 is still visible here, so the panel stays. Hiding 45 as well leaves no visible
    // member, and the panel goes with it.
    EXPECT_TRUE(panel->visible());
    ToolboxCall(tbHideItem, 220, 0, 0, 45);
    EXPECT_FALSE(panel->visible());
    // Showing one radio brings back the panel but not the other members, so 43 stays hidden.
    ToolboxCall(tbShowItem, 220, 0, 0, 44);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(Get(44)->visible());
    EXPECT_FALSE(Get(43)->visible());
}

TEST_F(ItemsTest, CopiesFollowTheTemplateByClass) {
    auto* symbol = qobject_cast<TImage*>(Get(321));
    // The template is changed after the window is open, so the copy has to take its present
    // picture and enabled state, not those of the definition.
    symbol->picture().setPixel(3, 3, qRgb(255, 0, 0));
    symbol->setEnabled(false);

    ToolboxCall(tbSetTemplateItem, 220, 0, 0, 321);
    const int templateIndex = ToolboxGlobals.ItemIndex;
    ToolboxCall(tbCloneItem);
    auto* image = qobject_cast<TImage*>(CurrentItem.data());
    ASSERT_NE(image, nullptr);
    // Cloning leaves the index on the template although CurrentItem is now the copy. Code that
    // needs the index of the copy must search for it by a new Tag.
    EXPECT_EQ(ToolboxGlobals.ItemIndex, templateIndex);
    EXPECT_EQ(window->component(window->componentCount() - 1), image);
    EXPECT_EQ(image->tag(), 321);
    EXPECT_FALSE(image->visible());
    EXPECT_EQ(image->picture().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_TRUE(image->transparent());
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->bounds().size(), QSize(40, 30));
    image->onMouseDown(image, MouseButton::Left, 0, 0);
    EXPECT_EQ(lastHandler, 1);
    image->onMouseUp(image, MouseButton::Left, 0, 0);
    EXPECT_EQ(lastHandler, 2);
    // An image copy takes the handlers for mouse down and mouse up but not the one for a double
    // click.
    EXPECT_FALSE(image->onDblClick);

    auto* shape = qobject_cast<TShape*>(Clone(101, 102));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->pen().color(), QColor(Qt::blue));
    EXPECT_EQ(shape->brush().color(), QColor(Qt::green));
    EXPECT_EQ(shape->bounds().size(), QSize(12, 12));
    // The shape was defined without copiesTakeMouseDown, so its copy has the colours and the size
    // but no handler.
    EXPECT_FALSE(shape->onMouseDown);

    auto* box = qobject_cast<TPaintBox*>(Clone(850, 851));
    ASSERT_NE(box, nullptr);
    box->onPaint(box);
    EXPECT_EQ(lastHandler, 5);
    box->onMouseDown(box, MouseButton::Left, 0, 0);
    EXPECT_EQ(lastHandler, 6);

    auto* label = qobject_cast<Tlabelp*>(Clone(900, 901));  // a button gives a label
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption(), "Help");
    EXPECT_EQ(label->font(), (FontSpec{"Arial", 12, false}));
    // The new label belongs to no string list and starts at value 0, while caption, font, size and
    // mouse-down handler come from the button.
    EXPECT_EQ(label->resID, 0);
    EXPECT_EQ(label->value, 0);
    EXPECT_EQ(label->bounds().size(), QSize(60, 25));
    label->onMouseDown(label, MouseButton::Left, 0, 0);
    EXPECT_EQ(lastHandler, 7);

    auto* copied = qobject_cast<Tlabelp*>(Clone(41, 60));
    EXPECT_EQ(copied->font(), (FontSpec{"Arial", 13, true}));
    EXPECT_EQ(copied->alignment(), TextAlignment::Right);
}

TEST_F(ItemsTest, CopiesOfTheMarkerKeepItsMouseDownHandler) {
    std::vector<std::pair<int, int>> commands;
    // The callback captures nothing, so it reaches the local vector through this static pointer.
    // The pointer is set on each run, and the callback is removed before the vector goes out of
    // scope.
    static std::vector<std::pair<int, int>>* seen;
    seen = &commands;
    SetDoCommand([] {
        seen->emplace_back(ToolboxGlobals.CommandTag, ToolboxGlobals.CommandMenu);
        ClearCommandWords();
    });
    TControl* marker = Clone(780, 781);
    // The copy covers x from 250 to 257 and y from 20 to 27, so the click at (253, 23) falls
    // inside it. It must also be shown, because copies start hidden.
    marker->setBounds(250, 20, 8, 8);
    marker->show();
    window->show();
    SendClick(*window, QPoint(253, 23));
    SetDoCommand(nullptr);
    // The command carries Tag 781 of the clicked copy, not 780 of its template, together with the
    // window number.
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{781, 220}}));
}

TEST_F(ItemsTest, ItemDisposedFromItsOwnHandlerLeavesTheSearchAtOnce) {
    SetDoCommand([] {
        // The command frees the clicked marker; a second marker then takes its Tag.
        ToolboxCall(tbDisposeItem, 220, 0, 0, 781);
        ToolboxCall(tbGetItem, 220, 0, 0, 782);
        ToolboxCall(tbSetItemTag, 0, 781);
        ClearCommandWords();
    });
    TControl* first = Clone(780, 781);
    first->setBounds(250, 20, 8, 8);
    first->show();
    TControl* second = Clone(780, 782);
    window->show();
    // A QPointer turns null when its object is destroyed, which lets the test tell leaving the
    // search from being deleted.
    QPointer<TControl> gone = first;
    SendClick(*window, QPoint(253, 23));
    SetDoCommand(nullptr);
    // The first marker has left the search although its deletion may still be waiting for
    // FlushDeletes. Its mouse-down handler was still running when it was disposed, so the object
    // must outlast that call.
    EXPECT_EQ(Get(781), second);
    EXPECT_EQ(Get(782), nullptr);
    EXPECT_EQ(ToolboxGlobals.ItemIndex, 0);
    FlushDeletes();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(ItemsTest, MoveItemReportsTheNewBoundsOnlyForModesZeroAndOne) {
    Get(41);
    const int index = ToolboxGlobals.ItemIndex;
    ToolboxCall(tbMoveItem, index, 0, 120, 140);
    // The moved rectangle also holds edges: 120 + 60 = 180 and 140 + 16 = 156.
    EXPECT_EQ(ToolboxGlobals.MovedRect, (Rect{120, 140, 180, 156}));
    // Mode 7 is not a move, so the label stays where mode 0 put it.
    ToolboxCall(tbMoveItem, index, 7, 5, 5);
    EXPECT_EQ(CurrentItem->bounds().topLeft(), QPoint(120, 140));
    // The indexes lie just below the range, just past its end and far beyond it; each must be
    // ignored without moving the current item.
    for (int badIndex : {-1, window->componentCount(), 100000}) {
        ToolboxCall(tbMoveItem, badIndex, 0, 1, 1);
        EXPECT_EQ(CurrentItem->bounds().topLeft(), QPoint(120, 140));
    }
}

TEST_F(ItemsTest, OperationsOnTheCurrentItemDoNothingAfterAFailedSearch) {
    TControl* label = Get(41);
    const QRect before = label->bounds();
    Get(999);
    // These values cannot come from a move to (50, 50), so finding them unchanged shows that
    // nothing was reported.
    ToolboxGlobals.MovedRect = Rect{1, 2, 3, 4};
    ToolboxCall(tbSizeItem, 0, 0, 99, 99);
    ToolboxGlobals.TheRGB = RGBColor{-1, 0, 0};
    ToolboxCall(tbSetItemColor, 0, 0, 2);
    ToolboxCall(tbMoveItem, 0, 0, 50, 50);
    ToolboxCall(tbSetItemTag, 0, 77);
    EXPECT_EQ(label->bounds(), before);
    EXPECT_EQ(label->fontColor(), QColor(Qt::black));
    EXPECT_EQ(ToolboxGlobals.MovedRect, (Rect{1, 2, 3, 4}));
    // The failed search left the index at 0. An operation that went by the index instead of
    // CurrentItem would have given Tag 77 to component 0.
    EXPECT_EQ(window->component(0)->tag(), 0);
}

TEST_F(ItemsTest, SetItemColorChangesTheColourAndKeepsTheSize) {
    auto* label = qobject_cast<Tlabelp*>(Get(41));
    // With automatic sizing on, a label may resize itself when it changes; setting the colour must
    // still leave the bounds as they are.
    label->setAutoSize(true);
    label->setBounds(10, 10, 60, 16);
    ToolboxGlobals.TheRGB = RGBColor{-1, -16000, 32000};
    ToolboxCall(tbSetItemColor, 0, 0, 2);
    // The channels are signed 16-bit values read as unsigned, and the high byte is kept: -1 is
    // 65535 and gives 255, -16000 is 49536 and gives 193, 32000 gives 125. Mode 2 colours the
    // text, mode 1 the background.
    EXPECT_EQ(label->fontColor(), QColor(255, 193, 125));
    EXPECT_EQ(label->bounds(), QRect(10, 10, 60, 16));
    ToolboxCall(tbSetItemColor, 0, 0, 1);
    EXPECT_EQ(label->color(), QColor(255, 193, 125));
}

TEST_F(ItemsTest, SelectItemFocusesAnEditOnlyInAVisibleWindow) {
    auto* edit = qobject_cast<TEdit*>(Get(31));
    ToolboxCall(tbSelectItem, 220, 0, 0, 31);
    // The same call is made before and after the window is shown. In the hidden window it must
    // leave the edit without focus.
    EXPECT_FALSE(edit->hasFocus());
    window->show();
    ToolboxCall(tbSelectItem, 220, 0, 0, 31);
    EXPECT_TRUE(edit->hasFocus());
}

}  // namespace
}  // namespace tvl
