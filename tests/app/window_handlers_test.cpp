// Handlers of the other windows: modal buttons, modeless controls and direct handlers.
#include "app/window_handlers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/seams.h"
#include "classlib/windowed_controls.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {
namespace {

enum class Route { Dialog, Command, Direct };

struct HandlerCase {
    const char* name;
    NotifyHandler handler;
    int tag;
    Route route;
};

int commands = 0;
int commandTag = 0;

void RecordCommand() {
    ++commands;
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
        TestSeams().colourDialog = [](QColor) { return std::optional<QColor>{}; };
        commands = commandTag = 0;
        SetDoCommand(RecordCommand);
    }
    void TearDown() override {
        SetDoCommand(nullptr);
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSeams();
        ResetToolboxGlobals();
    }
};

TEST_P(WindowHandlers, ReachTheirOpenerOrTheDispatcher) {
    const HandlerCase c = GetParam();
    auto* window = new TForm(1);
    auto* button = new TButton(window);
    button->setTag(c.tag);
    // The Close button's own modal result (Cancel) must not decide the item hit.
    button->setModalResult(mrCancel);
    ToolboxGlobals.ItemHit = -1;
    c.handler(button);
    switch (c.route) {
        case Route::Dialog:
            EXPECT_EQ(ToolboxGlobals.ItemHit, c.tag);
            EXPECT_EQ(window->modalResult(), mrDialog);
            EXPECT_EQ(commands, 0);
            break;
        case Route::Command:
            EXPECT_EQ(commands, 1);
            EXPECT_EQ(commandTag, c.tag);
            EXPECT_NE(window->modalResult(), mrDialog);
            break;
        case Route::Direct:
            EXPECT_EQ(ToolboxGlobals.ItemHit, c.tag);
            EXPECT_NE(window->modalResult(), mrDialog);
            EXPECT_EQ(commands, 0);
            break;
    }
}

NotifyHandler Mouse(MouseHandler handler) {
    return [handler](TComponent* sender) { handler(sender, MouseButton::Left, 1, 1); };
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowHandlers,
    ::testing::Values(
        HandlerCase{"About_More", w200::BitBtn2Click, 900, Route::Dialog},
        HandlerCase{"BuiltIn_Representing", w204::C970_RepresentingpedigrClick, 970, Route::Dialog},
        HandlerCase{"Mode_Toggle", w205::C950_CalculationmodeClick, 950, Route::Dialog},
        HandlerCase{"Mode_Back", w205::C980_BackClick, 980, Route::Dialog},
        HandlerCase{"Chooser_Back", w300::C980_BackClick, 980, Route::Dialog},
        HandlerCase{"Chooser_About", w300::C970_AboutpedigreesClick, 970, Route::Dialog},
        HandlerCase{"Chooser_Cancel", w300::C990_CancelClick, 990, Route::Dialog},
        HandlerCase{"Help_Colours", w310::C4_ColoursClick, 870, Route::Dialog},
        HandlerCase{"Help_Chromosomes", w310::C3_SInglechromosomeClick, 890, Route::Dialog},
        HandlerCase{"TourOffer_Guide", w330::C2_GuideClick, 980, Route::Dialog},
        HandlerCase{"AnswerHelp_Identicals", w332::C3_ShowidenticalsClick, 890, Route::Dialog},
        HandlerCase{"Fonts_Close", w798::BitBtn1Click, 1000, Route::Dialog},
        HandlerCase{"Fonts_Ignore", w798::BitBtn2Click, 990, Route::Dialog},
        HandlerCase{"PathList_RowDown", Mouse(w220::labelp2MouseDown), 41, Route::Command},
        HandlerCase{"PathList_Marker", Mouse(w220::Shape1MouseDown), 101, Route::Command},
        HandlerCase{"TourBar_Help", w329::C1_Click, 441, Route::Command},
        HandlerCase{"Coefficients_Done", w340::C34_DoneClick, 674, Route::Command},
        HandlerCase{"Answers_Help", w342::C10_Click, 900, Route::Command},
        HandlerCase{"Colours_Swatch", w250::C4_LabelClick, 60, Route::Direct}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tvl
