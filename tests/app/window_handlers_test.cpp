// Handlers of the other windows: modal buttons, modeless controls and direct handlers.
#include "app/window_handlers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/input_simulation.h"
#include "classlib/seams.h"
#include "classlib/windowed_controls.h"
#include "forms/window_registry.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_factory.h"

namespace tvl {
namespace {

// Checks where a click on a control of the other windows ends up: closing its window with the item
// hit set, going to the command dispatcher, or being handled on the spot. One test calls handlers
// directly with a button made for the purpose; the other builds the real windows and clicks their
// buttons with the mouse. RecordCommand stands in for the dispatcher, and its counters show
// whether a click reached it. SetUp resets the shared toolbox state before each test, as the
// handlers report through it.
enum class Route { Dialog, Command, Direct };

struct HandlerCase {
    const char* name;
    NotifyHandler handler;
    // Given to the button that is passed as sender; the handler has to report this number,
    // whichever route it takes.
    int tag;
    Route route;
};

// Kept outside the fixture because RecordCommand is a plain function with no object to write to;
// SetUp sets both back to 0.
int commands = 0;
int commandTag = 0;

void RecordCommand() {
    ++commands;
    // The tag is copied before the command words are cleared.
    commandTag = ToolboxGlobals.CommandTag;
    ClearCommandWords();
}

class WindowHandlers : public ::testing::TestWithParam<HandlerCase> {
  protected:
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        // A direct handler may open its own modal window over the one it belongs to.
        TestSeams().modalResponder = [](TForm&) { return mrOk; };
        // Answers without a colour, as when the user cancels, so the swatch handler runs to its
        // end with no real dialog.
        TestSeams().colourDialog = [](QColor) { return std::optional<QColor>{}; };
        commands = commandTag = 0;
        SetDoCommand(RecordCommand);
    }
    void TearDown() override {
        SetDoCommand(nullptr);
        // The forms are released and their deferred deletions carried out while the test's seams
        // are still in place; the resets come last.
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSeams();
        ResetToolboxGlobals();
    }
};

// Used with TEST_F although its base takes parameters, so tests on this fixture must not call
// GetParam.
class WindowHandlersOfDefinitions : public WindowHandlers {
  protected:
    void SetUp() override {
        // The base has to run first, since it resets the globals and seams before the definitions
        // are registered.
        WindowHandlers::SetUp();
        RegisterWindowDefinitions();
    }
};

TEST_P(WindowHandlers, ReachTheirOpenerOrTheDispatcher) {
    const HandlerCase c = GetParam();
    auto* window = new TForm(1);
    auto* button = new TButton(window);
    button->setTag(c.tag);
    // The Close button's own modal result (Cancel) must not decide the item hit.
    button->setModalResult(mrCancel);
    // No case uses the tag -1, so a handler that leaves the item hit alone cannot pass as one that
    // set it.
    ToolboxGlobals.ItemHit = -1;
    c.handler(button);
    switch (c.route) {
        case Route::Dialog:
            EXPECT_EQ(ToolboxGlobals.ItemHit, c.tag);
            // mrDialog ends the modal run and leaves it to ItemHit to say which button was
            // pressed.
            EXPECT_EQ(window->modalResult(), mrDialog);
            EXPECT_EQ(commands, 0);
            break;
        case Route::Command:
            EXPECT_EQ(commands, 1);
            EXPECT_EQ(commandTag, c.tag);
            // A command must leave its window open, so the run may not be ended.
            EXPECT_NE(window->modalResult(), mrDialog);
            break;
        case Route::Direct:
            EXPECT_EQ(ToolboxGlobals.ItemHit, c.tag);
            EXPECT_NE(window->modalResult(), mrDialog);
            EXPECT_EQ(commands, 0);
            break;
    }
}

// Lets mouse handlers share the table with click handlers by supplying a left press at point 1, 1.
// The handler is captured by value because the table outlives this call.
NotifyHandler Mouse(MouseHandler handler) {
    return [handler](TComponent* sender) { handler(sender, MouseButton::Left, 1, 1); };
}

// The last argument turns each case name into a part of the test name, so names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowHandlers,
    ::testing::Values(
        HandlerCase{"TourOffer_Guide", w330::C2_GuideClick, 980, Route::Dialog},
        HandlerCase{"AnswerHelp_Identicals", w332::C3_ShowidenticalsClick, 890, Route::Dialog},
        HandlerCase{"PathList_RowDown", Mouse(w220::labelp2MouseDown), 41, Route::Command},
        HandlerCase{"PathList_Marker", Mouse(w220::Shape1MouseDown), 101, Route::Command},
        HandlerCase{"TourBar_Help", w329::C1_Click, 441, Route::Command},
        HandlerCase{"Coefficients_Done", w340::C34_DoneClick, 674, Route::Command},
        HandlerCase{"Answers_Help", w342::C10_Click, 900, Route::Command},
        HandlerCase{"Colours_Swatch", w250::C4_LabelClick, 60, Route::Direct}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons of the frame's dialog windows, pressed with the mouse in the windows their
// definitions build: each ends the window's run with its own Tag as the item hit.
TEST_F(WindowHandlersOfDefinitions, DialogButtonsEndTheRunWithTheirTag) {
    // Pairs of window and button tag. Tags are unique only within a window: 980 occurs in both 205
    // and 300.
    const std::pair<int, int> buttons[] = {{200, 900}, {204, 970},  {205, 950}, {205, 980},
                                           {300, 980}, {300, 970},  {300, 990}, {310, 870},
                                           {310, 890}, {798, 1000}, {798, 990}};
    for (auto [id, tag] : buttons) {
        SCOPED_TRACE(std::to_string(id) + " " + std::to_string(tag));
        TForm* window = CreateFace(id);
        ASSERT_NE(window, nullptr);
        window->show();
        // Only this button shows, as Back and Cancel of the chooser share one place.
        TControl* button = nullptr;
        for (int i = 0; i < window->componentCount(); ++i) {
            auto* b = qobject_cast<TButton*>(window->component(i));
            if (!b) continue;
            // Hides the other buttons so that the click cannot land on one lying over the same
            // spot.
            b->setVisible(b->tag() == tag);
            if (b->tag() == tag) button = b;
        }
        ASSERT_NE(button, nullptr);
        ToolboxGlobals.ItemHit = -1;
        // Clicks the middle of the button, so the whole path from mouse event to handler is
        // tested, not just the handler.
        SendClick(*window, QPoint(button->left() + button->width() / 2,
                                  button->top() + button->height() / 2));
        EXPECT_EQ(ToolboxGlobals.ItemHit, tag);
        EXPECT_EQ(window->modalResult(), mrDialog);
        EXPECT_EQ(commands, 0);
        // Released before the next pair, which builds its own window even for the same id; if an
        // ASSERT leaves the loop early, TearDown releases the form.
        TApplication::instance().releaseForm(window);
    }
}

}  // namespace
}  // namespace tvl
