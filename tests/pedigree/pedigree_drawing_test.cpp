// Pedigree drawing on the main window, checked by pixels: symbols, thumbnail, lines, pathways.
#include "pedigree/pedigree_drawing.h"
#include "studies/tracing_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "app/init_shared_data.h"
#include "classlib/application.h"
#include "classlib/graphic_controls.h"
#include "classlib/menu.h"
#include "classlib/seams.h"
#include "forms/window_registry.h"
#include "pedigree/line_geometry.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree_fixtures.h"
#include "state/shared_data.h"
#include "toolbox/drawing.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {
namespace {

// Draws on the items of a newly created main window and then reads single pixels back. The drawing
// routines take their input from the global SharedData, so each test fills in the pedigree, mode
// and study there before it draws, and the fixture resets that state for the next test. Expected
// points are worked out from the boxes. A point beside a line is often checked too, because a
// black pixel alone would not show where the line ends.
const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kLightGrey = qRgb(193, 193, 193);
const QRgb kDarkRed = qRgb(193, 0, 0);
const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kGreenPixel = qRgb(0, 128, 0);

// Gives each test its own main window, reset shared data and a symbol item for each possible
// individual, and finds items by tag.
class PedigreeDrawingTest : public ::testing::Test {
  protected:
    // The order matters: the window definitions are registered before the main window is created,
    // and the symbols are copied last because they are items of that window.
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        ResetDrawingState();
        RegisterWindowDefinitions();
        main = CreateMainWindow();
        // SharedData is global and would otherwise carry the pedigree and studies of the previous
        // test into this one.
        SharedData = SharedDataRecord{};
        InitSharedDataValues(SharedData);
        // The sink captures this fixture and so must not outlive it.
        TestSeams().alertSink = [this](AlertKind, const std::string& text) {
            alerts.push_back(text);
        };
        MakeSymbolCopies();
    }
    void TearDown() override {
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        // Objects given to deleteLater wait for an event loop, which does not run between tests.
        // Sending the events here deletes them before the next window is created.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSeams();
        ResetToolboxGlobals();
    }

    // The main window holds one symbol item per possible individual.
    void MakeSymbolCopies() {
        // Item 321 is the template for the copies. The symbol of individual i has tag 320 + i, so
        // the copies start at 322 for individual 2.
        ToolboxCall(tbSetTemplateItem, 753, 0, 0, 321);
        for (int tag = 322; tag <= 320 + MaxIndividuals; ++tag) {
            ToolboxCall(tbCloneItem);
            // Follows directly on the cloning, because the call names no item and works on the
            // current one.
            ToolboxCall(tbSetItemTag, 0, tag);
        }
    }
    // The toolbox reports its result through globals: ItemIndex 0 means not found, otherwise
    // CurrentItem is the control. The window keeps ownership.
    TControl* Item(int tag) {
        ToolboxCall(tbGetItem, 753, 0, 0, tag);
        return ToolboxGlobals.ItemIndex == 0 ? nullptr : CurrentItem.data();
    }
    // Gives null both for a missing item and for one that is not an image.
    TImage* Image(int tag) { return qobject_cast<TImage*>(Item(tag)); }
    // The drawing area, shown and cleared white.
    TPaintBox* Area() {
        auto* area = qobject_cast<TPaintBox*>(Item(DrawingAreaItem));
        area->show();
        return area;
    }
    // A pixel of an item given in main-window client coordinates.
    QRgb Pixel(int tag, int h, int v) {
        // An image keeps its pixels in a picture and a paint box in a canvas. The item's position
        // is subtracted in both cases, as each has its own origin. The tag must name an item of
        // one of these two kinds.
        TControl* item = Item(tag);
        if (auto* image = qobject_cast<TImage*>(item))
            return image->picture().pixel(h - item->left(), v - item->top());
        auto* box = qobject_cast<TPaintBox*>(item);
        return box->canvas().pixel(h - box->left(), v - box->top());
    }
    // Searches the components of the main window and returns the first menu item with the tag, or
    // null.
    TMenuItem* Menu(int tag) {
        for (int i = 0; i < main->componentCount(); ++i)
            if (auto* item = qobject_cast<TMenuItem*>(main->component(i));
                item && item->tag() == tag)
                return item;
        return nullptr;
    }
    // Replaces the whole pedigree and analyses it, since the drawing reads results such as
    // DoubleLineMatrix. Mode, simulation and study are left as they are, so a test that loads
    // twice must reset them itself.
    void Load(const test::PersonTable& table) {
        SharedData.Pedigree = *test::MakePedigree(table);
        AnalysePedigreeData(SharedData.Pedigree);
    }

    // Not owned by the fixture; TearDown releases it with the other forms.
    TForm* main = nullptr;
    std::vector<std::string> alerts;
};

// Mother, father and daughter with 32 x 32 boxes; the daughter straight below the middle.
test::PersonTable Trio(int daughterLeft = 200) {
    // The middles are 116, 316 and by default 216, so the lines from both parents lean equally.
    return {{Female, test::Box(100, 20), 0, 0, {3}},
            {Male, test::Box(300, 20), 0, 0, {3}},
            {Female, test::Box(daughterLeft, 120), 1, 2, {}}};
}

// ---- symbols ----

TEST_F(PedigreeDrawingTest, SymbolShapeBySexAndMode) {
    struct Case {
        const char* name;
        byte sex;
        byte simulation;
        Rect box;
        QPoint white, black;  // picture points
    };
    // White points lie where the frame must be absent and black ones on it. (40, 1) lies on the
    // top edge of the wide round box, and (0, 0) is a corner that a square fills and a rounded
    // shape does not.
    const Case cases[] = {
        {"male square", Male, 0, test::Box(100, 100), {16, 16}, {0, 0}},
        {"female oval", Female, 0, test::Box(100, 100), {1, 1}, {16, 1}},
        {"female round box", Female, 1, Rect{100, 100, 273, 144}, {1, 1}, {40, 1}},
        {"simulation male square", Male, 1, Rect{100, 100, 273, 144}, {40, 20}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The analysis is skipped, as these symbols need the sex and the box but no generations.
        SharedData.Pedigree = *test::MakePedigree({{c.sex, c.box, 0, 0, {}}});
        SharedData.App.SimulationMode = c.simulation;
        RedrawIndividualSymbols();
        TImage* symbol = Image(321);
        ASSERT_NE(symbol, nullptr);
        EXPECT_TRUE(symbol->visible());
        // QRect takes a width and a height, while Rect holds four edges, hence the subtractions.
        EXPECT_EQ(symbol->bounds(),
                  QRect(c.box.left, c.box.top, c.box.right - c.box.left, c.box.bottom - c.box.top));
        EXPECT_EQ(symbol->picture().pixel(c.white), kWhitePixel);
        EXPECT_EQ(symbol->picture().pixel(c.black), kBlackPixel);
    }
    // An oval leaves the straight edge of a round box white there.
    SharedData.Pedigree = *test::MakePedigree({{Female, Rect{100, 100, 273, 144}, 0, 0, {}}});
    SharedData.App.SimulationMode = 0;
    RedrawIndividualSymbols();
    EXPECT_EQ(Image(321)->picture().pixel(40, 1), kWhitePixel);
}

TEST_F(PedigreeDrawingTest, OnlyTheSymbolsOfThePedigreeAreShown) {
    Load(test::StoredTable(1));
    RedrawIndividualSymbols();
    for (int i = 1; i <= 9; ++i) {
        const Rect& box = SharedData.Pedigree.IndividualBox[i];
        EXPECT_TRUE(Item(320 + i)->visible()) << i;
        EXPECT_EQ(Item(320 + i)->left(), box.left) << i;
        EXPECT_EQ(Item(320 + i)->top(), box.top) << i;
    }
    // Tag 330 belongs to individual 10, one more than this pedigree has.
    EXPECT_FALSE(Item(330)->visible());
}

// Set 1 stands in row 1 and set 2 in row 2, so the row drawn last is the other one; a
// haploid male shows only the set named.
TEST_F(PedigreeDrawingTest, GenotypeBoxDrawsTheOtherSetUnlessTheMaleIsHaploid) {
    struct Case {
        const char* name;
        byte sex, haploDiploid;
        std::int32_t row, lastRowDrawn;
        QPoint black;  // a point of the frame
    };
    // Naming row 2 for a female ends with row 1 and naming row 1 ends with row 2. For the haploid
    // male the row named is also the last one.
    const Case cases[] = {
        {"female, row 2 named", Female, 0, 2, 1, {40, 1}},
        {"female, row 1 named", Female, 0, 1, 2, {40, 1}},
        {"diploid male", Male, 0, 1, 2, {0, 0}},
        {"haploid male", Male, 1, 2, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedData.Pedigree = *test::MakePedigree({{c.sex, Rect{100, 100, 273, 144}, 0, 0, {}}});
        SharedData.App.SimulationMode = 1;
        SharedData.Simulation.HaploDiploidyMode = c.haploDiploid;
        // Both sets are present in every case, so the haploid male's second row is left out
        // because of haploidy and not for want of a set.
        SharedData.Simulation.SetPresent[1][1] = 1;
        SharedData.Simulation.SetPresent[1][2] = 1;
        DrawIndividualGenotype(1, c.row);
        EXPECT_EQ(SharedData.Simulation.GameteRowDrawn, c.lastRowDrawn);
        EXPECT_TRUE(Item(321)->visible());
        EXPECT_EQ(Image(321)->picture().pixel(c.black), kBlackPixel);
        // The male's square frame covers the point next to the corner, whereas the female's
        // rounded corner leaves it white.
        EXPECT_EQ(Image(321)->picture().pixel(1, 1), c.sex == Male ? kBlackPixel : kWhitePixel);
    }
}

// ---- thumbnail ----

class ThumbnailTest : public PedigreeDrawingTest {
  protected:
    // The trio in the thumbnail: parents in the top row, the daughter below at `h`.
    void LoadTrio(int daughterMiddle) {
        Load(Trio());
        // Load replaces the pedigree, so the thumbnail boxes must be written after it.
        PedigreeData& ped = SharedData.Pedigree;
        ped.AlternateBox[1] = Rect{650, 380, 659, 389};
        ped.AlternateBox[2] = Rect{680, 380, 689, 389};
        // Edges 4 before and 5 after put the middle exactly at the number given: 665 and 674 for
        // 669.
        ped.AlternateBox[3] = Rect{daughterMiddle - 4, 420, daughterMiddle + 5, 429};
    }
    QRgb At(int h, int v) { return Pixel(ThumbnailItem, h, v); }
    QRgb Centre(int i) {
        const Rect& b = SharedData.Pedigree.AlternateBox[i];
        return At(MidX(b), MidY(b));
    }
};

TEST_F(ThumbnailTest, DrawnOnlyForConsistentGenerationsOfStatusTwoOrThree) {
    struct Case {
        byte consistent;
        std::int32_t status;
        bool drawn;
    };
    // Each condition is broken in turn: the flag at 0 with a good status, then the statuses 1 and
    // 4 just outside the range with a good flag.
    for (const Case& c : {Case{1, 2, true}, Case{1, 3, true}, Case{0, 2, false}, Case{1, 1, false},
                          Case{1, 4, false}}) {
        SCOPED_TRACE(c.status * 10 + c.consistent);
        LoadTrio(669);
        SharedData.Pedigree.GenerationsConsistent = c.consistent;
        SharedData.Pedigree.PedigreeStatus = c.status;
        Item(ThumbnailItem)->hide();
        // Yellow marks an untouched picture. The point read below lies away from the three boxes,
        // so it turns white when the thumbnail is cleared for drawing and stays yellow otherwise.
        Image(ThumbnailItem)->picture().fill(Qt::yellow);
        DrawPedigreeThumbnail();
        EXPECT_EQ(At(640, 440) == kWhitePixel, c.drawn);
        EXPECT_EQ(Item(ThumbnailItem)->visible(), c.drawn);
    }
}

// The parents' mating line runs at height 384 from 659 to 680, its middle at 669.
TEST_F(ThumbnailTest, StraightDropWithinTwoPixelsOfTheMatingLineMiddleElbowAtThree) {
    // The child stands at 669 + 2, the last distance that still gives a straight line.
    LoadTrio(671);
    DrawPedigreeThumbnail();
    EXPECT_EQ(At(670, 384), kBlackPixel);  // the mating line
    EXPECT_EQ(At(671, 400), kBlackPixel);
    // White here shows that no second line comes down from the middle itself.
    EXPECT_EQ(At(669, 390), kWhitePixel);

    // Elbow: down from 669 to 384 + (420 - 384) div 2 + 2 = 404, across, down to the child.
    LoadTrio(672);
    DrawPedigreeThumbnail();
    EXPECT_EQ(At(669, 395), kBlackPixel);
    EXPECT_EQ(At(670, 404), kBlackPixel);
    EXPECT_EQ(At(672, 412), kBlackPixel);
    // The child's own line begins at the elbow's height 404, so there is nothing above it at 395.
    EXPECT_EQ(At(672, 395), kWhitePixel);
}

TEST_F(ThumbnailTest, SelfFertilisationIsADoubleLineTwoPixelsApart) {
    Load(test::StoredTable(4));
    PedigreeData& ped = SharedData.Pedigree;
    // Cuts the line of descent down to its first two individuals after the analysis has run.
    ped.IndividualCount = 2;
    // The offspring of 2 lies beyond the new count, so 2 must no longer list any.
    ped.offnum[2] = 0;
    ped.AlternateBox[1] = Rect{676, 380, 685, 389};
    ped.AlternateBox[2] = Rect{676, 420, 685, 429};
    // Flag and status are set by hand, because the pedigree was changed after its analysis and the
    // thumbnail is drawn only for suitable values.
    ped.GenerationsConsistent = 1;
    ped.PedigreeStatus = 2;
    DrawPedigreeThumbnail();
    // The middle is (676 + 685) div 2 = 680, so the lines run at 679 and 681 with white between
    // them.
    EXPECT_EQ(At(679, 405), kBlackPixel);
    EXPECT_EQ(At(680, 405), kWhitePixel);
    EXPECT_EQ(At(681, 405), kBlackPixel);
}

// Simulation: complete black, one set grey; a studied individual dark red, and in
// calculation mode filled although it has no set.
TEST_F(ThumbnailTest, FillsShowTheSetsAndTheStudiedIndividuals) {
    LoadTrio(669);
    SharedData.App.SimulationMode = 1;
    // Individual 1 gets both sets and individual 2 only the second, while 3 has none.
    SharedData.Simulation.SetPresent[1][1] = SharedData.Simulation.SetPresent[1][2] = 1;
    SharedData.Simulation.SetPresent[2][2] = 1;
    DrawPedigreeThumbnail();
    EXPECT_EQ(Centre(1), kBlackPixel);
    EXPECT_EQ(Centre(2), kLightGrey);
    EXPECT_EQ(Centre(3), kWhitePixel);

    SharedData.Study.InbreedingStage = 1;
    SharedData.Study.InbreedingIndividual = 3;
    DrawPedigreeThumbnail();
    EXPECT_EQ(Centre(3), kWhitePixel);  // no set yet

    LoadTrio(669);
    // Load keeps the simulation state, so the sets from the first half must be cleared before
    // calculation mode is tried.
    SharedData.Simulation = SimulationState{};
    SharedData.App.SimulationMode = 0;
    SharedData.Study.SharingStage = 2;
    // The pair leaves out individual 2, who therefore stays white between two filled symbols.
    SharedData.Study.PairFirst = 1;
    SharedData.Study.PairSecond = 3;
    DrawPedigreeThumbnail();
    EXPECT_EQ(Centre(1), kDarkRed);
    EXPECT_EQ(Centre(2), kWhitePixel);
    EXPECT_EQ(Centre(3), kDarkRed);
}

// ---- lines of descent ----

TEST_F(PedigreeDrawingTest, DescentLinesRunFromBottomMiddleToTopMiddle) {
    Load(Trio());
    TPaintBox* area = Area();
    DrawDescentLines();
    EXPECT_TRUE(area->visible());
    EXPECT_EQ(Pixel(DrawingAreaItem, 116, 51), kBlackPixel);   // parent 1's bottom middle - 1
    EXPECT_EQ(Pixel(DrawingAreaItem, 216, 121), kBlackPixel);  // the child's top middle + 1
    EXPECT_EQ(Pixel(DrawingAreaItem, 316, 51), kBlackPixel);
    EXPECT_EQ(Pixel(DrawingAreaItem, 166, 86), kBlackPixel);  // half way
    // At height 70 the line passes near 143, so this point lies well beside it.
    EXPECT_EQ(Pixel(DrawingAreaItem, 166, 70), kWhitePixel);
}

TEST_F(PedigreeDrawingTest, AHiddenDrawingAreaIsShownWithItsLines) {
    Load(Trio());
    auto* area = qobject_cast<TPaintBox*>(Item(DrawingAreaItem));
    // Hides the area first, so that its visibility afterwards can come only from the drawing call.
    area->hide();
    DrawDescentLines();
    EXPECT_TRUE(area->visible());
    EXPECT_EQ(Pixel(DrawingAreaItem, 166, 86), kBlackPixel);
}

// The main window's paint handler draws the lines: a settled window stops repainting, so a
// highlighted pathway stays on it.
TEST_F(PedigreeDrawingTest, PaintingTheLinesSettlesAndKeepsAHighlight) {
    Load(test::StoredTable(2));
    int paints = 0;
    auto* area = qobject_cast<TPaintBox*>(Item(DrawingAreaItem));
    // The handler draws inside a paint event. If drawing asked for another repaint each time, the
    // painting would go on without end.
    area->onPaint = [&paints](TComponent*) {
        ++paints;
        DrawDescentLines();
    };
    main->show();
    DrawDescentLines();
    // Repaint requests wait in the event queue, so several rounds are needed for a repeating one
    // to show up in the count.
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    EXPECT_LE(paints, 1);

    Pathway pathway;
    pathway[1] = 5;
    pathway[2] = 3;
    SharedData.Study.SharingStage = 3;
    HighlightPathway(2, pathway);
    // Counts afresh from the highlight on. A single repaint would run the handler and draw the
    // black lines over the green one.
    paints = 0;
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(Pixel(DrawingAreaItem, 274, 134), kGreenPixel);
}

TEST_F(PedigreeDrawingTest, SelfFertilisationLinesStandFourPixelsApart) {
    Load(test::StoredTable(4));
    // Makes sure that the analysis has found the double line, without which one line would be
    // drawn.
    ASSERT_EQ(SharedData.Pedigree.DoubleLineMatrix[1][2], 1);
    Area();
    DrawDescentLines();
    // Individual 1 (303, 12, 335, 44) over individual 2 (303, 89, 335, 121).
    EXPECT_EQ(Pixel(DrawingAreaItem, 317, 66), kBlackPixel);
    // The middle is (303 + 335) div 2 = 319, and the two lines stand 2 pixels to each side of it.
    EXPECT_EQ(Pixel(DrawingAreaItem, 319, 66), kWhitePixel);
    EXPECT_EQ(Pixel(DrawingAreaItem, 321, 66), kBlackPixel);
}

TEST_F(PedigreeDrawingTest, HaploDiploidMaleToMaleLinesAreLightGrey) {
    test::PersonTable table = Trio();
    // Entry 2 is individual 3. The sex is changed before loading, so that the analysis sees a son.
    table[2].sex = Male;
    Load(table);
    SharedData.Simulation.HaploDiploidyMode = 1;
    Area();
    DrawDescentLines();
    // Halfway from the father's middle 316 to the son's 216 is 266. The mother's line is checked
    // next because haplo-diploidy must change the father's line alone.
    EXPECT_EQ(Pixel(DrawingAreaItem, 266, 86), kLightGrey);   // father to son
    EXPECT_EQ(Pixel(DrawingAreaItem, 166, 86), kBlackPixel);  // mother to son

    SharedData.Simulation.HaploDiploidyMode = 0;
    // The same line is drawn again without clearing the area, and black must replace the grey.
    DrawDescentLines();
    EXPECT_EQ(Pixel(DrawingAreaItem, 266, 86), kBlackPixel);
}

// A vertical line from (116, 51) to (116, 119): the wide pens lie on 116..118.
TEST_F(PedigreeDrawingTest, LineStylesColourEraseAndRestoreOneLine) {
    test::PersonTable table = Trio(100);
    Load(table);
    Area();
    struct Case {
        std::int32_t style;
        QRgb at116, at118;
    };
    // The pixels at 116 and 118 tell the pens apart: trace, highlight and erase cover both, while
    // restore puts back a thin black line at 116 and leaves 118 white.
    for (const Case& c : {Case{TraceLineStyle, kRedPixel, kRedPixel},
                          Case{HighlightLineStyle, kGreenPixel, kGreenPixel},
                          Case{EraseLineStyle, kWhitePixel, kWhitePixel},
                          Case{RestoreLineStyle, kBlackPixel, kWhitePixel}}) {
        SCOPED_TRACE(c.style);
        SharedData.Study.SharingStage = 3;
        // Draws the ordinary lines first, so that each style is laid over an existing line.
        DrawDescentLines();
        DrawDescentLine(1, 3, c.style);
        EXPECT_EQ(Pixel(DrawingAreaItem, 116, 80), c.at116);
        EXPECT_EQ(Pixel(DrawingAreaItem, 118, 80), c.at118);
        // None of these four styles may leave an undo step.
        EXPECT_EQ(SharedData.Editor.numindivlines, 0);
    }
}

TEST_F(PedigreeDrawingTest, ANewEditorLineIsAnUndoStepOnlyOutsideAStudy) {
    InitSharedData();
    Load(Trio());
    Area();
    DrawDescentLine(2, 3, RecordLineStyle);
    const EditorState& editor = SharedData.Editor;
    ASSERT_EQ(editor.numindivlines, 1);
    // The step stores its kind, and pend holds the parent first and the child second.
    EXPECT_EQ(editor.EditUndoKind[1], 3);
    EXPECT_EQ(editor.pend[1][1], 2);
    EXPECT_EQ(editor.pend[1][2], 3);
    EXPECT_EQ(Menu(170)->caption(), "Undo Add descent line");
    EXPECT_TRUE(Menu(170)->enabled());
    EXPECT_EQ(Pixel(DrawingAreaItem, 266, 86), kWhitePixel);  // style 1 draws nothing

    // With a study running, the same call must add nothing to the undo list.
    SharedData.Study.InbreedingStage = 1;
    RedrawIndividualSymbols();
    // Hidden on purpose: if the symbol is visible again after the call, the symbols were redrawn.
    Item(323)->hide();
    DrawDescentLine(1, 3, RecordLineStyle);
    EXPECT_EQ(editor.numindivlines, 1);
    EXPECT_TRUE(Item(323)->visible());  // the symbols are drawn again instead
}

TEST_F(PedigreeDrawingTest, AFullUndoListDropsItsOldestStep) {
    Load(Trio());
    Area();
    // Parents alternate, 2 for odd k and 1 for even k, so a list that has moved up by one place
    // can be told from one that has not.
    for (int k = 1; k <= MaxEditSteps + 1; ++k) DrawDescentLine(k % 2 + 1, 3, RecordLineStyle);
    const EditorState& editor = SharedData.Editor;
    ASSERT_EQ(editor.numindivlines, MaxEditSteps);
    EXPECT_EQ(editor.pend[1][1], 1);  // step 2 of 61 is now the oldest
    // The last step has k = 61, which is odd, so its parent is 2. It must take the freed last
    // place.
    EXPECT_EQ(editor.pend[MaxEditSteps][1], 2);
    EXPECT_EQ(editor.pend[MaxEditSteps - 1][1], 1);
}

// ---- pathways ----

TEST_F(PedigreeDrawingTest, HighlightedPathwayIsGreenInEitherDirection) {
    Load(test::StoredTable(2));
    Area();
    DrawDescentLines();
    Pathway pathway;
    pathway[1] = 7;  // 7, 5, 3: up from the child through its mother to her father
    pathway[2] = 5;
    pathway[3] = 3;
    SharedData.Study.SharingStage = 3;
    HighlightPathway(3, pathway);
    const PedigreeData& ped = SharedData.Pedigree;
    // Each pair is written parent first, although the pathway itself climbs from the child.
    for (auto [parent, child] : {std::pair{5, 7}, std::pair{3, 5}}) {
        const Rect& p = ped.IndividualBox[parent];
        const Rect& c = ped.IndividualBox[child];
        const int v = (p.bottom + c.top) / 2;
        // Finds the line's place at height v in proportion between the two middles. The added 1
        // moves the point from the edge of the wide pen to its inside.
        const int h = MidX(p) + (MidX(c) - MidX(p)) * (v - p.bottom) / (c.top - p.bottom) + 1;
        EXPECT_EQ(Pixel(DrawingAreaItem, h, v), kGreenPixel) << parent << " " << child;
    }
    // The line from 1 to 3 is not on the pathway and must keep its black colour.
    EXPECT_EQ(Pixel(DrawingAreaItem, MidX(ped.IndividualBox[1]), 65), kBlackPixel);  // 1 to 3
}

// A pathway traced on an earlier, larger pedigree names individual 8, who is gone now.
TEST_F(PedigreeDrawingTest, TracingViewSkipsIndividualsThatNoLongerExist) {
    Load(test::StoredTable(3));
    PedigreeData& ped = SharedData.Pedigree;
    ped.IndividualBox[8] = test::Box(298, 300);  // a stale box straight below individual 1
    SharedData.Pathways.CurrentPathway[1] = 1;
    SharedData.Pathways.CurrentPathway[2] = 8;
    SharedData.Pathways.CurrentPathLength = 2;
    SharedData.Study.SharingStage = 1;
    TPaintBox* area = Area();
    // The yellow shows up any drawing. A line to the stale box would pass through the point read
    // below and change its colour.
    area->canvas().fill(Qt::yellow);
    RedrawTracingView();
    EXPECT_EQ(Pixel(DrawingAreaItem, 315, 200), qRgb(255, 255, 0));
}

TEST_F(PedigreeDrawingTest, TracingViewKeepsTheFramesOfTheRunningStudy) {
    Load(test::StoredTable(1));
    Area();
    struct Case {
        std::int32_t sharing, inbreeding;
        bool shown777, shown778;
    };
    // The inbreeding study keeps item 777 and gene sharing keeps 778 and 779, which share one
    // expected value.
    for (const Case& c : {Case{0, 2, true, false}, Case{2, 0, false, true}}) {
        SCOPED_TRACE(c.sharing);
        // All three are shown first, so an item found hidden afterwards was hidden by
        // RedrawTracingView.
        for (int tag : {777, 778, 779}) Item(tag)->show();
        SharedData.Study.SharingStage = c.sharing;
        SharedData.Study.InbreedingStage = c.inbreeding;
        RedrawTracingView();
        EXPECT_EQ(Item(777)->visible(), c.shown777);
        EXPECT_EQ(Item(778)->visible(), c.shown778);
        EXPECT_EQ(Item(779)->visible(), c.shown778);
    }
}

}  // namespace
}  // namespace tvl
