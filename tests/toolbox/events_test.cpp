// Event entry points: the command words of clicks and the hook up to DoCommand.
#include "toolbox/events.h"

#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "classlib/windowed_controls.h"
#include "window_fixture.h"

namespace tvl {
namespace {

// One command as the dispatcher saw it; the defaulted equality lets a test compare the whole
// recorded list, order included, in one expectation.
struct Words {
    int tag, menu, item;
    friend bool operator==(const Words&, const Words&) = default;
};
// Lives outside the fixture because the hook is a plain function; SetUp empties it so no test sees
// another's commands.
std::vector<Words> recorded;

void RecordingDoCommand() {
    // The words must be copied before ClearCommandWords, which zeroes the tag.
    recorded.push_back(
        {ToolboxGlobals.CommandTag, ToolboxGlobals.CommandMenu, ToolboxGlobals.CommandItem});
    ClearCommandWords();
}

WindowDefinition Bar210() {
    ControlDefinition help = Control(ComponentClass::Button, 900, 10, 10, 30, 25, "?");
    help.onClick = CommandClick;
    WindowDefinition window = Window(210, {help});
    // Menu group 108 has three entries and the separator counts as one, so tag 101 is item 1 and
    // tag 161 is item 3.
    window.menus = {{108,
                     128,
                     108,
                     "Information",
                     {{101, "About", CommandClick},
                      {0, "-", nullptr},
                      {161, "Program description", CommandClick}}}};
    return window;
}

class EventsTest : public ToolboxWindowTest {
  protected:
    void SetUp() override {
        ToolboxWindowTest::SetUp();
        RegisterWindow(210, Bar210);
        recorded.clear();
        SetDoCommand(RecordingDoCommand);
        window = Open(210);
    }
    // The hook is taken out before the base teardown, so it does not stay installed for later
    // tests.
    void TearDown() override {
        SetDoCommand(nullptr);
        ToolboxWindowTest::TearDown();
    }
    // Searches the window's components for a menu item with this tag, passing over other kinds; a
    // tag that is not there gives null, which the callers do not check.
    TMenuItem* MenuItem(int tag) {
        for (int i = 0; i < window->componentCount(); ++i)
            if (auto* item = qobject_cast<TMenuItem*>(window->component(i));
                item && item->tag() == tag)
                return item;
        return nullptr;
    }
    TForm* window = nullptr;
};

TEST_F(EventsTest, MenuAndControlClicksFillTheCommandWords) {
    MenuItem(161)->click();
    MenuItem(101)->click();
    window->show();
    SendClick(*window, QPoint(20, 20));
    // A menu click gives tag, menu group and item place; a control click gives tag, window number
    // and item 0.
    EXPECT_EQ(recorded, (std::vector<Words>{{161, 108, 3}, {101, 108, 1}, {900, 210, 0}}));
    // The closing of each command clears the words but keeps the window or menu group.
    EXPECT_EQ(ToolboxGlobals.CommandTag, 0);
    EXPECT_EQ(ToolboxGlobals.ItemHit, 0);
    EXPECT_EQ(ToolboxGlobals.ClickPosition, 0);
    EXPECT_EQ(ToolboxGlobals.CommandMenu, 210);
}

TEST_F(EventsTest, WithoutAnInstalledDispatcherTheWordsAreCleared) {
    SetDoCommand(nullptr);
    // A count other than zero beforehand makes the later zero proof that the words were cleared.
    ToolboxGlobals.ClickCount = 2;
    MenuItem(161)->click();
    EXPECT_TRUE(recorded.empty());
    EXPECT_EQ(ToolboxGlobals.CommandTag, 0);
    EXPECT_EQ(ToolboxGlobals.ClickCount, 0);
    EXPECT_EQ(ToolboxGlobals.CommandMenu, 108);
    EXPECT_EQ(ToolboxGlobals.CommandItem, 3);
}

TEST_F(EventsTest, DialogClickSetsTheItemHitAndEndsTheRunWithResultThree) {
    // Makes control 900 the current item, which the responder hands to DialogClick.
    ToolboxCall(tbGetItem, 210, 0, 0, 900);
    int result = 0;
    TestSeams().modalResponder = [&](TForm&) {
        DialogClick(CurrentItem);
        // Read straight after the click, inside the modal run; if the responder is never called,
        // result stays 0.
        result = window->modalResult();
        return 0;
    };
    ToolboxCall(tbModalDialog, 210);
    EXPECT_EQ(result, mrDialog);
    EXPECT_EQ(ToolboxGlobals.ItemHit, 900);
}

}  // namespace
}  // namespace tvl
