// The main window's procedures: the command buttons' row, the mode menus, the drawing area's paint.
#include "app/main_window.h"

#include "classlib/graphic_controls.h"
#include "frame_fixture.h"
#include "pedigree/line_geometry.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_procedures.h"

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
