// Window 753: its components, anchors, menu bar and the command words of its clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "classlib/application.h"
#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "forms/window_registry.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {
namespace {

// The three words that describe one command. Comparison goes member by member, so whole lists of
// commands can be checked at once.
struct Words {
    int tag, menu, item;
    friend bool operator==(const Words&, const Words&) = default;
};
// Commands in the order they were sent. The list stands outside the fixture because RecordCommand
// is a free function and has no fixture to reach.
std::vector<Words> commands;

// A menu item: its Tag and caption.
struct MenuEntry {
    int tag;
    std::string caption;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
    // GoogleTest prints entries through this operator when two menus differ, so a failure shows
    // Tags and captions.
    friend std::ostream& operator<<(std::ostream& out, const MenuEntry& e) {
        return out << e.tag << " \"" << e.caption << "\"";
    }
};

// Takes the place of the program's command handler. The words are copied before they are cleared;
// the other way round the record would be lost, and without clearing, old words could leak into
// the next command.
void RecordCommand() {
    commands.push_back(
        {ToolboxGlobals.CommandTag, ToolboxGlobals.CommandMenu, ToolboxGlobals.CommandItem});
    ClearCommandWords();
}

class MainWindowTest : public ::testing::Test {
  protected:
    // The order matters: seams and globals are reset and the definitions registered before
    // CreateMainWindow, which needs window 753 to be known. The recorder is also in place by then,
    // on an empty list.
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        RegisterWindowDefinitions();
        commands.clear();
        SetDoCommand(RecordCommand);
        main = CreateMainWindow();
    }
    // The recorder goes first, so nothing sent while the forms close is recorded. The globals are
    // reset last, after the posted deletions have run, because they can still refer to controls of
    // those forms.
    void TearDown() override {
        SetDoCommand(nullptr);
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetToolboxGlobals();
    }
    // The toolbox call returns the control through the global CurrentItem, and
    // ToolboxGlobals.ItemIndex is set along with it. Both change with the next lookup, so a caller
    // that needs the index must read it straight away.
    TControl* Item(int tag) {
        ToolboxCall(tbGetItem, 753, 0, 0, tag);
        return CurrentItem;
    }
    // Walks the components in their order and counts down `nth` on a matching Tag only. Tags can
    // repeat: 143 stands in two menus, and Menu(143, 2) gives the second. The result is null when
    // there are fewer matches.
    TMenuItem* Menu(int tag, int nth = 1) {
        for (int i = 0; i < main->componentCount(); ++i)
            if (auto* item = qobject_cast<TMenuItem*>(main->component(i));
                item && item->tag() == tag)
                if (--nth == 0) return item;
        return nullptr;
    }
    TForm* main = nullptr;
};

TEST_F(MainWindowTest, ComponentsHaveTheirClassPositionAndVisibility) {
    struct Case {
        int tag;
        ComponentClass kind;
        QRect bounds;
        bool visible;
        const char* caption;
    };
    const Case cases[] = {
        {850, ComponentClass::PaintBox, {16, 16, 913, 529}, false, ""},
        {321, ComponentClass::Image, {287, 15, 218, 50}, true, ""},
        {401, ComponentClass::Label, {24, 556, 16, 19}, false, "A"},
        {425, ComponentClass::Label, {696, 556, 16, 19}, false, "Y"},
        {240, ComponentClass::Image, {632, 368, 100, 90}, true, ""},
        {777, ComponentClass::Shape, {576, 88, 65, 65}, true, ""},
        {779, ComponentClass::Shape, {592, 104, 65, 65}, true, ""},
        {780, ComponentClass::Shape, {216, 312, 8, 8}, true, ""},
        {900, ComponentClass::Button, {712, 481, 23, 33}, true, "?"},
        {910, ComponentClass::Button, {31, 481, 137, 33}, true, "Study gene sharing"},
        {920, ComponentClass::Button, {305, 481, 120, 33}, true, "Study inbreeding"},
        {930, ComponentClass::Button, {515, 481, 110, 33}, true, "Edit pedigree"},
        {303, ComponentClass::Button, {740, 340, 64, 25}, false, "Add lines"},
        {555, ComponentClass::Label, {740, 304, 32, 32}, false, ""},
    };
    for (const auto& c : cases) {
        TControl* item = Item(c.tag);
        ASSERT_NE(item, nullptr) << c.tag;
        // The index belongs to the latest lookup, so it is read before Item is called again.
        EXPECT_NE(ToolboxGlobals.ItemIndex, 0) << c.tag;
        EXPECT_EQ(item->componentClass(), c.kind) << c.tag;
        EXPECT_EQ(item->bounds(), c.bounds) << c.tag;
        EXPECT_EQ(item->visible(), c.visible) << c.tag;
        EXPECT_EQ(item->caption(), c.caption) << c.tag;
    }
    for (int tag : {291, 292, 301, 302, 304, 305, 306, 307})
        EXPECT_FALSE(Item(tag)->visible()) << tag;
    EXPECT_EQ(main->title(), " Tovalin");
    EXPECT_EQ(main->icon().width(), 64);
    EXPECT_EQ(main->clientWidth(), 812);
    EXPECT_EQ(main->clientHeight(), 600);
}

TEST_F(MainWindowTest, AnchoredItemsMoveWithTheLowerRightCorner) {
    // The window grows from 812 by 600 to 1012 by 700, so anchored items shift by 200 and 100.
    // Item 900 goes from (712, 481) to (912, 581) and item 240 from (632, 368) to (832, 468),
    // while 910 keeps its place.
    main->setClientSize(1012, 700);
    EXPECT_EQ(Item(900)->bounds().topLeft(), QPoint(912, 581));
    EXPECT_EQ(Item(240)->bounds().topLeft(), QPoint(832, 468));
    EXPECT_EQ(Item(910)->bounds().topLeft(), QPoint(31, 481));
}

TEST_F(MainWindowTest, MenuClicksGiveTheirCommandWords) {
    struct Case {
        int tag, nth;
        Words words;
    };
    // The third word is the item's place in its menu, counted from 1 with separators included. In
    // the Simulation menu two separators come before the second item with Tag 143, which makes it
    // number 7; its twin in the Calculation menu reports another menu number.
    const Case cases[] = {
        {161, 1, {161, 108, 3}},   {101, 1, {101, 108, 1}}, {167, 1, {167, 108, 9}},
        {-106, 1, {-106, 102, 9}}, {132, 1, {132, 102, 1}}, {133, 1, {133, 102, 8}},
        {171, 1, {171, 103, 4}},   {144, 1, {144, 125, 2}}, {143, 2, {143, 126, 7}},
        {146, 1, {146, 126, 9}},   {149, 1, {149, 126, 3}},
    };
    for (const auto& c : cases) {
        commands.clear();
        TMenuItem* item = Menu(c.tag, c.nth);
        ASSERT_NE(item, nullptr) << c.tag;
        item->click();
        // Comparing with a list of one also catches a click that sends its command twice.
        EXPECT_EQ(commands, std::vector<Words>{c.words}) << c.tag;
    }
}

TEST_F(MainWindowTest, MenuBarHasItsMenusCaptionsAndSeparators) {
    ASSERT_NE(main->menu(), nullptr);
    struct Case {
        std::string heading;
        std::vector<MenuEntry> items;  // in menu order; separators are Tag 0, "-"
    };
    const MenuEntry separator{0, "-"};
    const Case menus[] = {
        {"File",
         {{132, "New pedigree"},
          {131, "Get pedigree..."},
          {134, "Save pedigree..."},
          separator,
          {138, "Calculation"},
          {139, "Simulation"},
          separator,
          {133, "Colour"},
          {-106, "E&xit"}}},
        {"Edit", {{148, "Edit pedigree"}, separator, {170, "Undo"}, {171, "Cut individual"}}},
        {"Calculation", {{143, "Study gene sharing"}, {144, "Study inbreeding"}}},
        {"Simulation",
         {{141, "Multiple chromosomes"},
          {142, "Single chromosome"},
          {149, "Haplo-diploidy"},
          separator,
          {150, "New simulation"},
          separator,
          {143, "Study gene sharing"},
          {144, "Study inbreeding"},
          {146, "Guide through relationships"}}},
        {"Information",
         {{101, "About Tovalin"},
          separator,
          {161, "Program description"},
          {162, "Simulation mode"},
          {163, "Calculation mode"},
          {164, "Measuring gene sharing"},
          {165, "Measuring inbreeding"},
          {166, "Representing pedigrees"},
          {167, "Identity-by-descent and homozygosity"}}},
    };
    const auto& bar = main->menu()->menus();
    // The loop uses one index for both lists, so a difference in length must stop the test before
    // it.
    ASSERT_EQ(bar.size(), std::size(menus));
    for (std::size_t m = 0; m < bar.size(); ++m) {
        SCOPED_TRACE(menus[m].heading);
        EXPECT_EQ(bar[m]->caption(), menus[m].heading);
        std::vector<MenuEntry> items;
        for (const auto& item : bar[m]->items()) items.push_back({item->tag(), item->caption()});
        EXPECT_EQ(items, menus[m].items);
    }
    EXPECT_EQ(bar[4]->groupIndex(), 128);
    // The first item found with Tag 0 must have no click handler, so choosing it sends no command.
    EXPECT_EQ(Menu(0)->onClick, nullptr);
    EXPECT_TRUE(Menu(148)->enabled());
    EXPECT_FALSE(Menu(148)->checked());
}

// The bar is laid out once its menus are all in: its own height across the top, the client
// area at the designed size below it.
TEST_F(MainWindowTest, MenuBarLiesAboveTheClientArea) {
    FormWidget* widget = main->formWidget();
    QMenuBar* bar = widget->menuBar();
    // The height depends on font and style, so it is taken from the bar itself and not written
    // down as a number.
    const int height = bar->sizeHint().height();
    EXPECT_GT(height, 0);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 812, height));
    EXPECT_EQ(widget->surface()->geometry(), QRect(0, height, 812, 600));
    // The bar adds its height to the window; it takes none of the 600 pixels from the client area.
    EXPECT_EQ(widget->size(), QSize(812, 600 + height));
}

TEST_F(MainWindowTest, ControlClicksGiveTheirTagAndTheWindow) {
    main->show();
    // Button 900 spans 712 to 735 across and 481 to 514 down, so (720, 490) lies inside it; (40,
    // 490) falls within button 910 in the same way.
    SendClick(*main, QPoint(720, 490));  // "?"
    SendClick(*main, QPoint(40, 490));   // Study gene sharing
    // A copy of the symbol reaches the same command as the symbol itself.
    ToolboxCall(tbSetTemplateItem, 753, 0, 0, 321);
    // The copy is made from the template set just before and becomes the current item, which the
    // Tag, bounds and show calls below act on.
    ToolboxCall(tbCloneItem);
    ToolboxCall(tbSetItemTag, 0, 322);
    CurrentItem->setBounds(20, 100, 218, 50);
    CurrentItem->show();
    // The copy now starts at (20, 100), so this point hits it. The command carries the copy's own
    // Tag, 322, and not the 321 of its template.
    SendClick(*main, QPoint(30, 110));
    SendClick(*main, QPoint(30, 110), MouseButton::Right);  // the right button sends nothing
    EXPECT_EQ(commands, (std::vector<Words>{{900, 753, 0}, {910, 753, 0}, {322, 753, 0}}));
}

// Tab brings the keys to a command button; Return then sends its command, and only its own.
TEST_F(MainWindowTest, ReturnOnTheFocusedButtonSendsItsCommand) {
    main->show();
    // Key presses follow the focus, which needs an active window; handling the pending events lets
    // the activation take effect.
    main->activate();
    QCoreApplication::processEvents();
    for (int tag : {900, 910, 920, 930}) {
        SCOPED_TRACE(tag);
        QWidget* button = Item(tag)->widget();
        // Tab is pressed until the button has the focus, eight times at most, so a button that
        // cannot be reached fails the check below and does not loop for ever.
        for (int tabs = 0; tabs < 8 && QApplication::focusWidget() != button; ++tabs)
            SendKey(*main, KeyCode::Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        // Emptied after the tabbing, so that the list holds what Return sends and nothing else.
        commands.clear();
        SendKey(*main, KeyCode::Enter);
        EXPECT_EQ(commands, (std::vector<Words>{{tag, 753, 0}}));
    }
}

TEST_F(MainWindowTest, PressesSetAndReleasesClearTheButtonDownFlag) {
    main->show();
    struct Case {
        QPoint at;
        int commandTag;
    };
    // A symbol, a study frame (any button sends its command), the window itself.
    for (const Case c : {Case{{300, 20}, 321}, Case{{578, 90}, 777}, Case{{790, 590}, 0}}) {
        commands.clear();
        // The right button separates two things: the flag follows any button, but a command does
        // not. Symbol 321 sets the flag and sends nothing, frame 777 does both, and the bare
        // window does neither.
        SendMouse(*main, MouseAction::Press, c.at, MouseButton::Right);
        EXPECT_EQ(MouseIsDown, c.commandTag == 0 ? 0 : 1) << c.commandTag;
        SendMouse(*main, MouseAction::Release, c.at, MouseButton::Right);
        EXPECT_EQ(MouseIsDown, 0) << c.commandTag;
        // Counted after the release, so the total covers the press and the release together.
        EXPECT_EQ(commands.size(), c.commandTag == 777 ? 1u : 0u) << c.commandTag;
    }
}

TEST_F(MainWindowTest, CutMarkersCopiedFromTheRedSquareSendTheirCommand) {
    main->show();
    ToolboxCall(tbSetTemplateItem, 753, 0, 0, 780);
    ToolboxCall(tbCloneItem);
    ToolboxCall(tbSetItemTag, 0, 781);
    // The move below needs the index of the copy, and this lookup by its new Tag sets ItemIndex.
    ToolboxCall(tbGetItem, 753, 0, 0, 781);
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, 100, 420);
    ToolboxCall(tbShowItem, 753, 0, 0, 781);
    // The copy is 8 by 8 like its template and starts at (100, 420), so (103, 423) is inside.
    // Unlike a symbol, a cut marker answers to the right button too.
    SendClick(*main, QPoint(103, 423), MouseButton::Right);
    EXPECT_EQ(commands, (std::vector<Words>{{781, 753, 0}}));
}

}  // namespace
}  // namespace tvl
