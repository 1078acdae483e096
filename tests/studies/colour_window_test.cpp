// The colour window: swatch places, picking colours, OK, Cancel and the start colours.
#include "studies/colour_window.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/window_handlers.h"
#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "state/menu_tags.h"
#include "studies/founder_sets.h"
#include "tests/app/frame_fixture.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"

namespace tvl {
namespace {

// Checks the swatch geometry alone, then runs the colour window in two ways. First a test fills
// visit and calls ChooseColours; the modal seam hands the form to Run, which notes its state,
// clicks and returns OK or Cancel, and the dialog seam answers with the chosen colour. Later a
// timer queued before the menu choice presses keys and closes the window from inside its real
// modal loop. Both ways judge a pick or a revert by SharedData.Colours.ColourTable, so the tests
// save or set it before a run.
TEST(SwatchPlaces, TwoColumnsOfSixAndEdgesCount) {
    // Rows lie 14 apart, so the sixth top is 35 + 5 x 14 = 105, and swatch 7 starts again at 35 in
    // the second column.
    const std::pair<int, Rect> places[] = {{1, {10, 35, 140, 45}},
                                           {6, {10, 105, 140, 115}},
                                           {7, {150, 35, 280, 45}},
                                           {12, {150, 105, 280, 115}}};
    Array1<Rect, 24> swatches;
    for (int k = 1; k <= SwatchCount; ++k) swatches[k] = SwatchRectOf(k);
    for (auto [k, r] : places) EXPECT_EQ(swatches[k], r) << k;

    // 0 means no swatch. A swatch includes its right and bottom edges: (140, 45) hits 1 and 141
    // misses. Vertical 47 falls in the gap between swatch 1, ending at 45, and swatch 2, starting
    // at 49.
    const std::pair<Point, int> hits[] = {{{10, 35}, 1},    {{140, 45}, 1},  {{141, 40}, 0},
                                          {{20, 49}, 2},    {{20, 47}, 0},   {{150, 105}, 12},
                                          {{280, 115}, 12}, {{281, 115}, 0}, {{5, 5}, 0}};
    for (auto [p, k] : hits) EXPECT_EQ(SwatchAt(swatches, p), k) << p.h << "," << p.v;

    // Swatch 11 covers colour numbers 11 and 12, so swatch 12 has to begin at 13.
    EXPECT_EQ(SwatchColourNumber(11), 11);
    EXPECT_EQ(SwatchColourNumber(12), 13);
}

// What the student does while window 250 runs.
struct Visit {
    int swatch = 0;  // 0: no click on the image; -1: a click beside every swatch
    std::optional<QColor> chosen;
    bool revert = false;
    int end = 1000;
};

class ColourWindowTest : public test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The seam reads visit when the dialog opens, so a test may fill it after SetUp. The frame
        // is recorded here because the window is gone once ChooseColours returns.
        TestSeams().colourDialog = [this](QColor) {
            ++dialogs;
            frameShownDuringDialog = FrameItem() && FrameItem()->visible();
            if (FrameItem()) frameAt = Point{FrameItem()->left(), FrameItem()->top()};
            return visit.chosen;
        };
        TestSeams().modalResponder = [this](TForm& form) { return Run(form); };
    }

    TControl* FrameItem() { return Item(win::Colours, 40); }

    // Takes the place of the modal loop and returns its result. The state is read before the
    // click, so that frameHiddenAtStart describes the window before a pick shows the frame.
    int Run(TForm& form) {
        ++runs;
        EXPECT_EQ(form.tag(), win::Colours);
        // ChooseColours swaps in another chromosome model for its drawing and puts the old one
        // back, so the values must be caught during the run.
        modelDuringRun = {SharedData.Simulation.MultipleChromosomes,
                          SharedData.Simulation.ChromosomeCount};
        for (int i = 0; i < form.componentCount(); ++i) {
            auto* control = qobject_cast<TControl*>(form.component(i));
            if (!control) continue;
            captions[control->tag()] = control->caption();
            if (control->tag() == 30) {
                auto* box = static_cast<TCheckBox*>(control);
                startedChecked = box->checked();
                box->setChecked(visit.revert);
            }
            if (control->tag() == 40) frameHiddenAtStart = !control->visible();
        }
        if (visit.swatch != 0) ClickSwatch(form);
        return visit.end == 1000 ? mrOk : mrCancel;
    }

    // Aims two pixels inside the lower left corner: swatch 1 gives (12, 43). The rectangle for a
    // miss gives (143, 42), between the columns that end at 140 and start at 150. The handler is
    // called directly, with the place supplied through the pointer seam in global coordinates.
    void ClickSwatch(TForm& form) {
        const Rect r = visit.swatch > 0 ? SwatchRectOf(visit.swatch) : Rect{141, 40, 149, 44};
        const QPoint global = form.clientToGlobal(QPoint(r.left + 2, r.bottom - 2));
        // The point is captured by value, since the seam keeps this function after ClickSwatch
        // returns.
        TestSeams().pointer = [global] { return PointerState{global, false}; };
        for (int i = 0; i < form.componentCount(); ++i)
            if (auto* image = qobject_cast<TControl*>(form.component(i));
                image && image->tag() == 60)
                w250::C4_LabelClick(image);
    }

    static RGBColor Rgb(const QColor& c) {
        return {c.red() * 256, c.green() * 256, c.blue() * 256};
    }

    Visit visit;
    int runs = 0, dialogs = 0;
    // The flags start at the opposite of what the tests expect, so a run that records nothing
    // fails them.
    bool startedChecked = true, frameHiddenAtStart = false, frameShownDuringDialog = false;
    Point frameAt;
    std::pair<int, int> modelDuringRun{-1, -1};
    std::map<int, std::string> captions;
};

TEST_F(ColourWindowTest, OpensWithItsTextsAndTheSingleChromosomeDrawing) {
    SharedData.Simulation.MultipleChromosomes = 1;
    SharedData.Simulation.ChromosomeCount = 20;
    ChooseColours();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(captions[22], " Click on a chromosome to change colour");
    EXPECT_EQ(captions[30], " Revert to original colours");
    EXPECT_FALSE(startedChecked);
    EXPECT_TRUE(frameHiddenAtStart);
    EXPECT_EQ(modelDuringRun, (std::pair<int, int>{0, 23}));
    EXPECT_EQ(SharedData.Simulation.MultipleChromosomes, 1);
    EXPECT_EQ(SharedData.Simulation.ChromosomeCount, 20);
    EXPECT_EQ(FindWindow(win::Colours), nullptr);
    for (int k = 1; k <= SwatchCount; ++k)
        EXPECT_EQ(SharedData.Colours.SwatchRect[k], SwatchRectOf(k)) << k;
}

TEST_F(ColourWindowTest, PickedColourGoesToTheSwatchsNumbersOnOk) {
    struct Case {
        int swatch;
        std::vector<int> numbers;  // the colour numbers that change
    };
    const Case cases[] = {{1, {1}}, {7, {7}}, {11, {11, 12}}, {12, {13, 14}}};
    const QColor picked(12, 200, 77);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        const ColourTableType before = SharedData.Colours.ColourTable;
        visit = Visit{c.swatch, picked, false, 1000};
        dialogs = 0;
        ChooseColours();
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(frameShownDuringDialog);
        const Rect r = SwatchRectOf(c.swatch);
        // The frame's corner sits 8 to the right of and 5 above the swatch's: for swatch 7 at
        // (150, 35) that is (158, 30).
        EXPECT_EQ(frameAt, (Point{r.left + 8, r.top - 5}));
        for (int n = 1; n <= 24; ++n) {
            const bool changes =
                std::find(c.numbers.begin(), c.numbers.end(), n) != c.numbers.end();
            EXPECT_EQ(SharedData.Colours.ColourTable[n], changes ? Rgb(picked) : before[n]) << n;
        }
        SharedData.Colours.ColourTable = before;
    }
}

TEST_F(ColourWindowTest, CancelAndMissedClicksChangeNothing) {
    const Visit visits[] = {
        {3, QColor(1, 2, 3), false, 990},    // picked, then Cancel
        {3, QColor(1, 2, 3), true, 990},     // revert checked, then Cancel
        {3, std::nullopt, false, 1000},      // the colour dialog cancelled
        {-1, QColor(1, 2, 3), false, 1000},  // a click between the columns
    };
    // Gives the table colours unlike the picked one and, at number 2, unlike the start colour, so
    // that a pick or a revert let through by Cancel would show.
    for (int n = 1; n <= 14; ++n) SharedData.Colours.ColourTable[n] = RGBColor{n, 0, 0};
    const ColourTableType before = SharedData.Colours.ColourTable;
    for (const Visit& v : visits) {
        visit = v;
        dialogs = 0;
        ChooseColours();
        EXPECT_EQ(SharedData.Colours.ColourTable, before);
        EXPECT_EQ(dialogs, v.swatch > 0 ? 1 : 0);
        EXPECT_EQ(FindWindow(win::Colours), nullptr);
    }
}

TEST_F(ColourWindowTest, RevertWithOkRestoresTheStartColours) {
    for (int n = 1; n <= 14; ++n) SharedData.Colours.ColourTable[n] = RGBColor{n, n, n};
    // Swatch 5 gets a new colour and revert is checked in the same run; revert wins, also for
    // number 5.
    visit = Visit{5, QColor(9, 9, 9), true, 1000};
    ChooseColours();
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(SharedData.Colours.ColourTable[n], SharedData.Colours.DefaultColours[n]) << n;
    // A literal value, because the loop alone would also pass if DefaultColours held wrong
    // numbers.
    EXPECT_EQ(SharedData.Colours.ColourTable[2], (RGBColor{-32001, 0, -32001}));
}

// ---- the message for held keys ----

enum class WindowEnd { OkButton, CancelButton, Return, Escape, CloseBox };

// File > Colour in simulation mode, run in its real modal loop: the window takes real key
// presses and is closed by a real click on a button, a key or its close box. The keys are let
// go once it has closed.
class HeldKeysTest : public test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ChooseMenu(menu::SimulationMode);
        ASSERT_EQ(SharedData.App.SimulationMode, 1);
        // Without a responder the window runs its own modal loop, which these tests need for real
        // key and mouse events.
        TestSeams().modalResponder = nullptr;
    }
    void TearDown() override {
        // Comes before the base TearDown, since LetGo sends the releases to the main form. After a
        // finished run the list is empty and nothing is sent.
        LetGo();
        FrameTest::TearDown();
    }

    void ChooseColoursHolding(std::vector<int> keys, WindowEnd end) {
        held = std::move(keys);
        windowEnd = end;
        runs = 0;
        unclosed = 0;
        alerts.clear();
        // Queued before the menu choice because ChooseMenu does not return until the window
        // closes; the timer then fires inside the modal loop.
        QTimer::singleShot(0, [this] { CloseWhenRunning(50); });
        ChooseMenu(menu::Colour);
        LetGo();
    }

    std::vector<int> held;  // Qt key codes
    WindowEnd windowEnd = WindowEnd::OkButton;
    int runs = 0;
    int unclosed = 0;  // runs that the keys and clicks did not end

  private:
    // Covers Control and Shift; another held key, such as Alt, adds no modifier. With Control and
    // Alt held the result is Control alone.
    Qt::KeyboardModifiers HeldModifiers() const {
        Qt::KeyboardModifiers modifiers;
        for (int key : held) {
            if (key == Qt::Key_Control) modifiers |= Qt::ControlModifier;
            if (key == Qt::Key_Shift) modifiers |= Qt::ShiftModifier;
        }
        return modifiers;
    }
    // To the focused widget of the form, as the keyboard sends it.
    void SendKeyEvent(TForm& form, QEvent::Type type, int key) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != form.formWidget()) target = form.formWidget();
        QKeyEvent event(type, key, HeldModifiers());
        QApplication::sendEvent(target, &event);
    }
    void Click(TForm& form, int tag) {
        TControl* button = Item(win::Colours, tag);
        ASSERT_NE(button, nullptr);
        QWidget* widget = button->widget();
        SendClick(form, widget->mapTo(form.clientWidget(), widget->rect().center()));
    }
    // Looks again through zero timers until the form is in its modal run. Starting at 50 it looks
    // at most 51 times, then gives up with runs still 0, which the test reports.
    void CloseWhenRunning(int tries) {
        TForm* form = FindWindow(win::Colours);
        if (!form || !form->inModalRun()) {
            if (tries > 0) QTimer::singleShot(0, [this, tries] { CloseWhenRunning(tries - 1); });
            return;
        }
        ++runs;
        PressAndClose(*form);
        // A result of mrNone means nothing ended the run. Forcing mrCancel keeps the test from
        // hanging in the loop, and unclosed records the failure.
        if (form->modalResult() == mrNone) {
            ++unclosed;
            form->setModalResult(mrCancel);
        }
    }
    void PressAndClose(TForm& form) {
        // Checked in each run so that OK leaves a mark in the colour table and Cancel none.
        static_cast<TCheckBox*>(Item(win::Colours, 30))->setChecked(true);  // revert
        for (int key : held) SendKeyEvent(form, QEvent::KeyPress, key);
        switch (windowEnd) {
            case WindowEnd::OkButton:
                Click(form, 1000);
                break;
            case WindowEnd::CancelButton:
                Click(form, 990);
                break;
            case WindowEnd::Return:
            case WindowEnd::Escape: {
                const int key = windowEnd == WindowEnd::Return ? Qt::Key_Return : Qt::Key_Escape;
                SendKeyEvent(form, QEvent::KeyPress, key);
                SendKeyEvent(form, QEvent::KeyRelease, key);
                break;
            }
            case WindowEnd::CloseBox:
                SendClose(form);
                break;
        }
    }
    // Sends to the main form because the colour window is closed by now. The list is cleared last,
    // since HeldModifiers reads it for the release events; a second call sends nothing.
    void LetGo() {
        if (main)
            for (int key : held) SendKeyEvent(*main, QEvent::KeyRelease, key);
        held.clear();
    }
};

TEST_F(HeldKeysTest, CtrlAndShiftHeldAsTheWindowClosesShowTheProgramsMessage) {
    const std::pair<AlertKind, std::string> message{
        AlertKind::Information,
        "Tovalin: a teaching program on gene sharing between relatives and on inbreeding."};
    struct Case {
        std::vector<int> keys;
        WindowEnd end;
        bool shown;
        bool applied;  // the window ended with OK: the checked revert box gave the start colours
    };
    const Case cases[] = {
        {{Qt::Key_Control, Qt::Key_Shift}, WindowEnd::OkButton, true, true},
        {{Qt::Key_Shift, Qt::Key_Control}, WindowEnd::CancelButton, true, false},
        {{Qt::Key_Control, Qt::Key_Shift}, WindowEnd::Return, true, true},
        {{Qt::Key_Control, Qt::Key_Shift}, WindowEnd::Escape, true, false},
        {{Qt::Key_Control, Qt::Key_Shift}, WindowEnd::CloseBox, true, false},
        {{}, WindowEnd::OkButton, false, true},
        {{Qt::Key_Control}, WindowEnd::OkButton, false, true},
        {{Qt::Key_Shift}, WindowEnd::CancelButton, false, false},
        {{Qt::Key_Control, Qt::Key_Alt}, WindowEnd::Return, false, true},
    };
    ColourTableType changed = SharedData.Colours.DefaultColours;
    changed[1] = RGBColor{256, 512, 768};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << &c - cases);
        SharedData.Colours.ColourTable = changed;
        ChooseColoursHolding(c.keys, c.end);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(unclosed, 0);
        EXPECT_EQ(FindWindow(win::Colours), nullptr);
        EXPECT_EQ(SharedData.Colours.ColourTable[1],
                  c.applied ? SharedData.Colours.DefaultColours[1] : changed[1]);
        if (c.shown)
            EXPECT_EQ(alerts, (std::vector{message}));
        else
            EXPECT_TRUE(alerts.empty());
    }
}

}  // namespace
}  // namespace tvl
