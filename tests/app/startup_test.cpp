// Start-up: the main window's preparation, the large-fonts notice and the start-up screens.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <functional>

#include "classlib/input_simulation.h"
#include "startup_fixture.h"
#include "studies/calculation_procedures.h"
#include "toolbox/string_table.h"

namespace tvl::test {
namespace {

// Drives the whole start-up with a scripted user and checks each window while it is open and the
// shared state afterwards. A test sets the screen, lists window and action pairs with Script, then
// calls Start; the fixture answers each scripted window with the next step and fails on one out of
// turn. Windows outside the scripted set are closed with OK and only recorded in opened. Checks
// passed to Inspect run before the step's action, so they see the window as it was opened.
std::string Caption(TForm& window, int tag) {
    TControl* control = Find<TControl>(window, tag);
    return control ? control->caption() : "<none>";
}

// False for a missing control as well as a hidden one, so expecting true proves that the control
// exists, but expecting false does not.
bool Visible(TForm& window, int tag) {
    TControl* control = Find<TControl>(window, tag);
    return control && control->visible();
}

// Compares alpha too, since qRgb gives an opaque colour: a transparent white pixel counts as not
// white. A picture without pixels counts as white because the loops never run.
bool AllWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

// ---- the usable screen ----

struct ScreenCase {
    int width, height;
    // The size the program should take from the screen, at most 1024 by 768: 1280 by 1024 gives
    // 1024 by 768, while 800 by 600 stays as it is.
    int usableWidth, usableHeight;
};

class UsableScreen : public StartupTest, public ::testing::WithParamInterface<ScreenCase> {};

// SetUp has already created the main window under a screen of 1280 by 1024. The new screen is set
// after that, so the start-up itself has to read it and resize the window.
TEST_P(UsableScreen, MainWindowAndDrawingAreaTakeTheUsableScreen) {
    const ScreenCase c = GetParam();
    ScreenIs(c.width, c.height, 96);
    ASSERT_TRUE(StartWith(1));
    EXPECT_EQ(ToolboxProgram.UsableWidth, c.usableWidth);
    EXPECT_EQ(ToolboxProgram.UsableHeight, c.usableHeight);
    EXPECT_EQ(main->left(), 0);
    EXPECT_EQ(main->top(), 0);
    EXPECT_EQ(main->width(), c.usableWidth);
    EXPECT_EQ(main->height(), c.usableHeight);
    EXPECT_EQ(MainItem(850)->width(), c.usableWidth);
    EXPECT_EQ(MainItem(850)->height(), c.usableHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, UsableScreen,
                         ::testing::Values(ScreenCase{1280, 1024, 1024, 768},
                                           ScreenCase{800, 600, 800, 600},
                                           ScreenCase{1024, 768, 1024, 768}));

// ---- the main window when the Welcome window opens ----

TEST_F(StartupTest, WelcomeFindsWhiteHiddenSymbolsAndNoModeMenu) {
    // An ASSERT in here leaves only this lambda, which is why it returns nothing. The scripted
    // action still runs afterwards, and the test is marked as failed.
    auto look = [this](TForm& welcome) {
        for (int tag = 321; tag <= 360; ++tag) {
            auto* symbol = Find<TImage>(*main, tag);
            ASSERT_NE(symbol, nullptr) << tag;
            EXPECT_FALSE(symbol->visible()) << tag;
            EXPECT_TRUE(AllWhite(symbol->picture())) << tag;
        }
        // Tags 321 to 360 make 40 symbols; this fixes the upper end of the range.
        EXPECT_EQ(Find<TImage>(*main, 361), nullptr);
        EXPECT_FALSE(Menu(125)->visible());
        EXPECT_FALSE(Menu(126)->visible());
        for (int tag : {900, 910, 920, 930}) EXPECT_FALSE(Shown(tag)) << tag;
        EXPECT_TRUE(main->visible());
        // Mode 1 is simulation and 0 is calculation. Simulation is already set here, before the
        // user has seen the window that offers the choice.
        EXPECT_EQ(SharedData.App.SimulationMode, 1);
        EXPECT_EQ(SharedData.Simulation.ChromosomeCount, 23);
        EXPECT_EQ(Caption(welcome, 41), GetIndString(190, 1));
        EXPECT_EQ(Caption(welcome, 43), GetIndString(190, 3));
        EXPECT_TRUE(Visible(welcome, 1000));
        EXPECT_EQ(welcome.title(), "Welcome");
    };
    // OK in window 205 keeps simulation mode, so menu 126 and not 125 must show once entry 2 is
    // loaded.
    Script({{240, Inspect(look, PressOk())}, {205, PressOk()}, {300, ChooseEntry(2)}});
    ASSERT_TRUE(Start());
    // The set-up shows the mode's menu.
    EXPECT_TRUE(Menu(126)->visible());
    EXPECT_FALSE(Menu(125)->visible());
}

// ---- the large-fonts notice ----

struct FontsCase {
    int dpi;
    bool noticeShown;
};

class LargeFonts : public StartupTest, public ::testing::WithParamInterface<FontsCase> {};

// The script holds the step for window 798 only where the notice is due. A notice that is missing
// or not wanted therefore meets the wrong step and fails in Answer, whatever the checks below say.
TEST_P(LargeFonts, NoticeOnlyAtExactly120PixelsPerInch) {
    ScreenIs(1024, 768, GetParam().dpi);
    EXPECT_EQ(LargeFontsSelected(), GetParam().noticeShown);
    std::vector<std::pair<int, UserAction>> steps;
    // Button 990 goes on with the start-up, so exits stays 0; button 1000 would end the program.
    if (GetParam().noticeShown) steps.emplace_back(798, Press(990));
    steps.insert(steps.end(), {{240, PressOk()}, {205, PressOk()}, {300, ChooseEntry(2)}});
    Script(steps);
    ASSERT_TRUE(Start());
    EXPECT_EQ(exits, 0);
    // The notice has to come before the Welcome window, not merely at some point.
    EXPECT_EQ(opened.front(), GetParam().noticeShown ? 798 : 240);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, LargeFonts,
                         ::testing::Values(FontsCase{96, false}, FontsCase{120, true},
                                           FontsCase{144, false}));

TEST_F(StartupTest, CloseOnTheLargeFontsNoticeEndsTheProgramBeforeAnyScreen) {
    ScreenIs(1024, 768, 120);
    auto look = [](TForm& notice) {
        auto* memo = Find<TMemo>(notice, 41);
        ASSERT_NE(memo, nullptr);
        EXPECT_NE(memo->text().find("large fonts"), std::string::npos);
        EXPECT_EQ(Find<TButton>(notice, 1000)->modalResult(), mrCancel);
        // The notice is centred on the screen: 1024 / 2 = 512 across and 768 / 2 = 384 down. The
        // tolerance of 1 allows for halving odd sizes in whole numbers.
        EXPECT_NEAR(notice.left() + notice.width() / 2, 512, 1);
        EXPECT_NEAR(notice.top() + notice.height() / 2, 384, 1);
        EXPECT_FALSE(notice.closeBox());
    };
    Script({{798, Inspect(look, Press(1000))}});
    // Start returns false for a script that ran out as well as for a program exit; the count of
    // exits below tells the two apart.
    EXPECT_FALSE(Start());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(ToolboxGlobals.ItemHit, 1000);
    EXPECT_EQ(opened, std::vector<int>{798});
}

// ---- the state table of the start-up sequence ----

TEST_F(StartupTest, EveryTransitionOfTheSequence) {
    // Button 950 is labelled with the mode it switches to, not the current one, so simulation mode
    // shows "Calculation mode".
    auto simulationChoice = [](TForm& w) {
        EXPECT_EQ(Caption(w, 47), GetIndString(190, 12));
        EXPECT_EQ(Caption(w, 950), "Calculation mode");
        EXPECT_EQ(w.title(), "Simulation and Calculation");
    };
    auto calculationChoice = [](TForm& w) {
        EXPECT_EQ(Caption(w, 47), GetIndString(190, 13));
        EXPECT_EQ(Caption(w, 950), "Simulation mode");
    };
    // The chooser holds two lists, 50 for calculation and 49 for simulation, and shows the one of
    // the current mode. Items count from 0: item 3 is the empty separator and item 4 starts a new
    // pedigree.
    auto calculationChooser = [](TForm& w) {
        EXPECT_TRUE(Visible(w, 50));
        EXPECT_FALSE(Visible(w, 49));
        EXPECT_EQ(Find<TListBox>(w, 50)->items().at(3), "");
        EXPECT_EQ(Find<TListBox>(w, 50)->items().at(4), "New pedigree...");
        EXPECT_NE(Find<TMemo>(w, 41)->text().find("New pedigree..."), std::string::npos);
        for (int tag : {40, 970, 980}) EXPECT_TRUE(Visible(w, tag)) << tag;
        // Button 990 is Cancel, which the chooser does not offer during start-up.
        EXPECT_FALSE(Visible(w, 990));
        EXPECT_EQ(w.title(), "Choose pedigree");
    };
    auto simulationChooser = [](TForm& w) {
        EXPECT_TRUE(Visible(w, 49));
        EXPECT_FALSE(Visible(w, 50));
        EXPECT_EQ(Find<TMemo>(w, 41)->text().find("New pedigree..."), std::string::npos);
        EXPECT_NE(Find<TMemo>(w, 41)->text().find("Open saved pedigree..."), std::string::npos);
    };
    auto simulationInfo = [](TForm& w) {
        EXPECT_EQ(Caption(w, 41), GetIndString(190, 4));
        EXPECT_EQ(Caption(w, 42), GetIndString(190, 5));
        EXPECT_EQ(Caption(w, 43), GetIndString(190, 14));
    };
    // The mode goes from 1 to 0 at the first press of 950 and back to 1 at the second. Closing
    // window 240 or 205 by its close box moves forward as OK does, and closing 204 returns to the
    // chooser. The last step loads entry 2 by a double click, without OK.
    Script({
        {240, PressOk()},
        {205, Press(980)},  // Back to the Welcome window
        {240, CloseBox()},
        {205, Inspect(simulationChoice, Press(950))},
        {300, Inspect(calculationChooser, Press(980))},
        {205, Inspect(calculationChoice, Press(950))},
        {300, Inspect(simulationChooser, Press(970))},
        {204, Inspect(simulationInfo, PressOk())},
        {300, Press(970)},
        {204, Press(970)},  // Representing pedigrees, then back to the chooser
        {300, Press(970)},
        {204, CloseBox()},
        {300, Press(980)},
        {205, CloseBox()},  // keeps the mode
        {300, DoubleClickEntry(2)},
    });
    ASSERT_TRUE(Start());
    // Window 260 is opened by button 970 of window 204. It is not a scripted window, so it takes
    // no step and only this count proves that it opened.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 260), 1);
    EXPECT_EQ(SharedData.App.SimulationMode, 1);
    EXPECT_EQ(SharedData.App.ChooserChoice, 2);
    EXPECT_EQ(SharedData.App.PedigreeChosen, 1);
    EXPECT_EQ(SharedData.Simulation.ChromosomeCount, 23);
    EXPECT_EQ(SharedData.Pedigree.IndividualCount, 11);
}

TEST_F(StartupTest, BuiltInPedigreeInfoInCalculationModeNamesNoMode) {
    // In calculation mode control 42 takes string 15, where simulation mode takes string 5.
    auto look = [](TForm& w) { EXPECT_EQ(Caption(w, 42), GetIndString(190, 15)); };
    Script({{240, PressOk()},
            {205, Press(950)},
            {300, Press(970)},
            {204, Inspect(look, PressOk())},
            {300, ChooseEntry(2)}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(SharedData.App.SimulationMode, 0);
}

// Without a Cancel button at start-up, a run ended by Escape shows the chooser again.
TEST_F(StartupTest, ChooserEndedWithoutAChoiceComesBack) {
    // The second step for window 300 is what proves the return: if the chooser did not come back,
    // that step would be left over and Start would report it.
    Script({{240, PressOk()}, {205, PressOk()}, {300, CloseBox()}, {300, ChooseEntry(3)}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(SharedData.App.ChooserChoice, 3);
}

// The separator rule runs on every change of the selection the user makes, by keys as by
// the mouse: the empty entry is never left selected, and OK then chooses nothing.
TEST_F(StartupTest, SeparatorEntryLeavesNoSelectionAndLoadsNothing) {
    // sendEvent delivers at once, so the event can live on the stack and the selection has changed
    // when the call returns. The keys go straight to the list's widget, whatever has the focus.
    auto keyDown = [](TListBox& list, int times) {
        for (int k = 0; k < times; ++k) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(list.widget(), &press);
        }
    };
    // The item's rectangle is in viewport coordinates, while SendClick takes a point in the
    // window, so the centre is mapped to the client widget first.
    auto clickRow = [](TListBox& list, int row) {
        auto* view = qobject_cast<QListWidget*>(list.widget());
        const QPoint at = view->visualItemRect(view->item(row)).center();
        SendClick(*list.owner(), view->viewport()->mapTo(list.owner()->clientWidget(), at));
    };
    struct Case {
        const char* name;
        bool calculation;
        std::function<void(TListBox&)> select;
    };
    const Case cases[] = {
        {"calculation list, arrow keys", true, [&](TListBox& l) { keyDown(l, 3); }},
        {"simulation list, arrow keys", false, [&](TListBox& l) { keyDown(l, 4); }},
        {"calculation list, mouse", true, [&](TListBox& l) { clickRow(l, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh main window and cleared shared data, or a pedigree loaded by one
        // case could hide a fault in the next. SetUp does not clear opened or alerts, so a check
        // on those would see earlier cases too.
        TearDown();
        SetUp();
        // 99 is neither an entry used here nor the -1 for no selection, so a case whose chooser
        // never opened cannot pass.
        int selected = 99;
        auto onSeparator = [&](TForm& w) {
            TListBox* list = VisibleList(w);
            c.select(*list);
            selected = list->itemIndex();
            return PressOk()(w);
        };
        Script(
            {{240, PressOk()}, {205, c.calculation ? Press(950) : PressOk()}, {300, onSeparator}});
        ASSERT_TRUE(Start());
        EXPECT_EQ(selected, -1);
        // Choice 0 stands for no entry: OK ends the start-up, but no pedigree is loaded and the
        // counts keep their cleared values.
        EXPECT_EQ(SharedData.App.ChooserChoice, 0);
        EXPECT_EQ(SharedData.Pedigree.IndividualCount, 0);
        EXPECT_EQ(SharedData.Pedigree.SelfingPedigree, 0);
    }
}

// ---- pictures ----

TEST_F(StartupTest, ScreensShowTheirPictures) {
    // Builds a check for Inspect. The tags are captured by value because the returned lambda runs
    // long after this call has ended.
    auto drawn = [](std::vector<int> pictures) {
        return [pictures](TForm& w) {
            for (int tag : pictures) {
                auto* image = Find<TImage>(w, tag);
                ASSERT_NE(image, nullptr) << w.tag() << " " << tag;
                // A picture that was never filled fails here as well, since AllWhite is true for
                // an empty one.
                EXPECT_FALSE(AllWhite(image->picture())) << w.tag() << " " << tag;
                EXPECT_TRUE(image->visible()) << w.tag() << " " << tag;
            }
        };
    };
    Script({{240, Inspect(drawn({61, 62, 63}), PressOk())},
            {205, Inspect(drawn({61, 62}), PressOk())},
            {300, Press(970)},
            {204, Inspect(drawn({61, 62}), PressOk())},
            {300, ChooseEntry(1)}});
    ASSERT_TRUE(Start());
}

}  // namespace
}  // namespace tvl::test

namespace tvl::test {
namespace {

// The calculation core's consistency message reaches the user as an information box.
TEST_F(StartupTest, CalculationConsistencyMessageIsShown) {
    ASSERT_TRUE(StartWith(3));
    // Drops whatever the start-up reported, so that the comparison below sees only messages from
    // the calculation.
    alerts.clear();
    // A pathway whose neighbours are not parent and offspring: two founders.
    FoundPathway& pathway = SharedData.Pathways.AllPathways.Items[1];
    // Pathways and their members count from 1, so a pathway of length 2 uses Members[1] and
    // Members[2], and the call below names pathway 1.
    pathway.Length = 2;
    pathway.Members[1] = 6;
    pathway.Members[2] = 1;
    HaploPathwayFactor(1);
    // Compares the whole list: exactly one message, letter for letter as the calculation core
    // spells it.
    EXPECT_EQ(alerts, std::vector<std::string>{"Parent-offpsring problem for haplo-diploid"});
}

}  // namespace
}  // namespace tvl::test
