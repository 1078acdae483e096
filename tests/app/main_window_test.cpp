// The main window's procedures: the command buttons' row, the mode menus, the drawing area's paint.
#include "app/main_window.h"

#include <QScreen>

#include "classlib/form_widgets.h"
#include "classlib/graphic_controls.h"
#include "frame_fixture.h"
#include "pedigree/line_geometry.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_procedures.h"
#include "toolbox/window_factory.h"

namespace tvl {
namespace {

using test::FrameTest;

class MainWindowFrameTest : public FrameTest {};

struct SpreadCase {
    int width, height;
    int lefts[4];  // 910, 920, 930, 900
    int top;
};

TEST_F(MainWindowFrameTest, SpreadMainButtonsInOneRow) {
    const SpreadCase cases[] = {
        {1024, 768, {79, 374, 652, 920}, 643},
        {800, 600, {51, 290, 512, 724}, 475},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.width);
        ToolboxProgram.UsableWidth = c.width;
        ToolboxProgram.UsableHeight = c.height;
        SpreadMainButtons(4);
        const int tags[] = {910, 920, 930, 900};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Item(tags[k])->left(), c.lefts[k]) << tags[k];
            EXPECT_EQ(Item(tags[k])->top(), c.top) << tags[k];
        }
    }
}

TEST_F(MainWindowFrameTest, SetModeMenusShowsTheModesMenuAndItsMarks) {
    SharedData.App.SimulationMode = 1;
    SharedData.Simulation.MultipleChromosomes = 0;
    SharedData.Study.SharingStage = 2;
    SetAllMenuItems({143, 144, 146}, true);
    SetModeMenus();
    EXPECT_TRUE(Menu(126)->visible());
    EXPECT_FALSE(Menu(125)->visible());
    EXPECT_FALSE(Checked(141));
    EXPECT_TRUE(Checked(142));
    EXPECT_TRUE(Menu(143, 1)->checked() && Menu(143, 2)->checked());
    EXPECT_FALSE(Checked(144));
    EXPECT_FALSE(Enabled(146));
    EXPECT_TRUE(Enabled(143));

    SharedData.Pedigree.StudyMenusHeld = 1;
    SetModeMenus();
    for (int nth : {1, 2}) {
        EXPECT_FALSE(Menu(143, nth)->enabled());
        EXPECT_FALSE(Menu(144, nth)->enabled());
    }

    // Calculation mode leaves the chromosome marks as they are.
    SharedData.App.SimulationMode = 0;
    SharedData.Simulation.MultipleChromosomes = 1;
    SetModeMenus();
    EXPECT_TRUE(Menu(125)->visible());
    EXPECT_FALSE(Menu(126)->visible());
    EXPECT_FALSE(Checked(141));
    EXPECT_TRUE(Checked(142));
}

// A repaint of the drawing area draws the lines of descent, except while a drag runs.
TEST_F(MainWindowFrameTest, DrawingAreaPaintsItsLinesUnlessADragRuns) {
    LoadStoredPedigree(3);
    AnalysePedigree();
    DrawDescentLines();
    auto* area = static_cast<TPaintBox*>(Item(850));
    const PedigreeData& ped = SharedData.Pedigree;
    const Point end =
        DescentLineSegments(ped.IndividualBox[1], ped.IndividualBox[2], false).front().from;
    for (auto [suppress, colour] :
         {std::pair{0, qRgb(0, 0, 0)}, std::pair{1, qRgb(255, 255, 255)}}) {
        SCOPED_TRACE(suppress);
        SharedData.Simulation.SuppressRepaint = suppress;
        area->runPaint();
        EXPECT_EQ(area->canvas().pixel(end.h - area->left(), end.v - area->top()), colour);
    }
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

using test::FrameTest;

// Every window run modally belongs to the main window: kept above it, without a task-bar entry
// of its own, opened centred over it until the program places it, and titled.
TEST_F(FrameTest, ModalWindowsAreDialogsOfTheMainWindow) {
    // The main window's centre is the screen's, so every dialog fits centred over it.
    const QRect screen = main->formWidget()->screen()->availableGeometry();
    main->formWidget()->setGeometry(
        QRect(0, 0, 596, 436).translated(screen.center() - QPoint(298, 218)));
    int checked = 0;
    for (const CatalogueEntry& entry : WindowCatalogue()) {
        if (entry.run != WindowRun::Modal || !FindWindowDefinition(entry.id)) continue;
        SCOPED_TRACE(entry.id);
        ToolboxCall(tbOpenWindow, -entry.id, 0);
        TForm* window = TApplication::instance().findForm(entry.id);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->dialog());
        EXPECT_EQ(window->formWidget()->parentWidget(), main->formWidget());
        EXPECT_EQ(window->formWidget()->windowType(), Qt::Dialog);
        EXPECT_FALSE(window->title().empty());
        window->show();
        const QPoint offset = window->formWidget()->frameGeometry().center() -
                              main->formWidget()->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 4);  // the frame's margins come with the show
        ToolboxCall(tbDisposeWindow, entry.id);
        ++checked;
    }
    EXPECT_GT(checked, 10);

    // A place the program gives is kept.
    ToolboxCall(tbOpenWindow, -223, 0);
    ToolboxCall(tbMoveWindow, 223, 0, 30, 20);
    TForm* question = TApplication::instance().findForm(223);
    question->show();
    EXPECT_EQ(question->formWidget()->pos(), QPoint(20, 30));
    // A floating window stays a tool window.
    ToolboxCall(tbOpenWindow, 211, 2);
    EXPECT_FALSE(TApplication::instance().findForm(211)->dialog());
}

}  // namespace
}  // namespace tvl
