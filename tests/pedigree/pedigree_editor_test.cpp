// The pedigree editor on the offscreen main window: tools, adding, lines, moves, selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "editor_fixture.h"
#include "pedigree/cut_undo.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/stored_pedigrees.h"
#include "tests/app/main_window_places.h"
#include "toolbox/item_steps.h"
#include "toolbox/window_placement.h"

namespace tvl {
namespace {

using test::EditorTest;

const PedigreeData& Ped() {
    return SharedData.Pedigree;
}

Rect BoxAround(Point p) {
    return {p.h - 16, p.v - 16, p.h + 16, p.v + 16};
}

// ---- tools ----

TEST_F(EditorTest, ToolImagesFollowTheHighlight) {
    auto shown = [this](int tag) { return Item(211, tag)->visible(); };
    EXPECT_TRUE(shown(315));
    EXPECT_FALSE(shown(311));
    Command(312, 211);
    EXPECT_EQ(SharedData.Editor.EditorTools[2], 1);
    EXPECT_EQ(SharedData.Editor.EditorTools[1], 0);
    EXPECT_TRUE(shown(316) && shown(311) && !shown(312) && !shown(315));
    Command(316, 211);  // the highlighted image takes the highlight off
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(SharedData.Editor.EditorTools[i], 0);
    EXPECT_TRUE(shown(312) && !shown(316));
    EXPECT_FALSE(Enabled(134));
}

// ---- adding ----

// The palette stands at the main window's drawing area's top-left corner, below the menu bar, so
// File and Edit stay within reach of the mouse; wherever the main window stands, it lies wholly on
// the screen, at least 5 pixels from its left and top edges.
class PalettePlaceTest : public EditorTest,
                         public ::testing::WithParamInterface<test::MainWindowPlace> {};

TEST_P(PalettePlaceTest, PaletteStandsAtTheDrawingAreasCornerOnTheScreen) {
    test::PlaceMainWindow(*main, GetParam());
    OpenToolPalette(2);
    TForm* palette = TApplication::instance().findForm(211);
    ASSERT_NE(palette, nullptr);
    const QSize size(palette->width(), palette->height());
    const QRect screen = test::ScreenRect();
    const QPoint corner = main->clientToGlobal(QPoint(0, 0));
    const QPoint expected(std::clamp(corner.x(), 5, screen.right() + 1 - size.width()),
                          std::clamp(corner.y(), 5, screen.bottom() + 1 - size.height()));
    EXPECT_EQ(QPoint(palette->left(), palette->top()), expected);
    EXPECT_TRUE(screen.contains(QRect(expected, size)));
}

INSTANTIATE_TEST_SUITE_P(Places, PalettePlaceTest, ::testing::ValuesIn(test::MainWindowPlaces()));

// A click on a tool's image in the palette highlights it; a click on the highlighted image
// takes the highlight off.
TEST_F(EditorTest, PaletteImagesTakeAndDropTheHighlight) {
    TForm* palette = TApplication::instance().findForm(211);
    ASSERT_NE(palette, nullptr);
    palette->show();
    for (int tool : {2, 3, 4, 1}) {
        SCOPED_TRACE(tool);
        TControl* image = Item(211, 310 + tool);
        const QPoint centre(image->left() + 16, image->top() + 16);
        SendClick(*palette, centre);
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(SharedData.Editor.EditorTools[t], t == tool) << t;
        EXPECT_TRUE(Item(211, 314 + tool)->visible());
        SendClick(*palette, centre);
        EXPECT_EQ(SharedData.Editor.EditorTools[tool], 0);
        EXPECT_FALSE(Item(211, 314 + tool)->visible());
    }
}

TEST_F(EditorTest, AddsFemalesAndMalesAtTheMouse) {
    AddAt(1, {100, 80});
    AddAt(2, {200, 90});
    ASSERT_EQ(Ped().IndividualCount, 2);
    EXPECT_EQ(Ped().IndividualSex[1], Female);
    EXPECT_EQ(Ped().IndividualSex[2], Male);
    EXPECT_EQ(Ped().IndividualBox[2], BoxAround({200, 90}));
    TControl* symbol = Item(322);
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->visible());
    EXPECT_EQ(symbol->left(), 184);
    EXPECT_EQ(symbol->top(), 74);
    EXPECT_EQ(Caption(170), "Undo Add male");
    EXPECT_TRUE(Enabled(170));
    EXPECT_EQ(Ped().PedigreeEdited, 1);
    EXPECT_TRUE(SoundPedigree());
}

TEST_F(EditorTest, ThirtyThirdIndividualIsRefused) {
    for (int i = 1; i <= 32; ++i) AddAt(1 + i % 2, {40 + (i % 8) * 60, 40 + (i / 8) * 60});
    alerts.clear();
    AddAt(1, {600, 400});
    EXPECT_EQ(Ped().IndividualCount, 32);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].second, "Sorry.  No more individuals possible.");
    EXPECT_EQ(SharedData.Editor.numindivlines, 32);
}

TEST_F(EditorTest, CanvasClicksAddOnlyInsideTheEditor) {
    SharedData.Editor.EditingPedigree = 0;
    SetToolState(2);
    MouseAt({100, 100});
    Command(850, 753);
    EXPECT_EQ(Ped().IndividualCount, 0);
    SharedData.Editor.EditingPedigree = 1;
    Command(850, 753);
    EXPECT_EQ(Ped().IndividualCount, 1);
    EXPECT_EQ(Ped().IndividualSex[1], Male);
}

// ---- descent lines ----

class EditorLineTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        AddAt(1, {100, 60});   // 1 mother
        AddAt(2, {200, 60});   // 2 father
        AddAt(1, {150, 160});  // 3 child
    }
};

TEST_F(EditorLineTest, DraggedLineLinksParentToOffspring) {
    DrawLine(1, {150, 160});
    EXPECT_EQ(Ped().IndividualParents[3][1], 1);
    EXPECT_EQ(Ped().offnum[1], 1);
    EXPECT_EQ(Caption(170), "Undo Add descent line");
    EXPECT_EQ(SharedData.Simulation.SuppressRepaint, 0);
    EXPECT_EQ(MouseIsDown, 0);
    EXPECT_TRUE(SoundPedigree());
}

TEST_F(EditorLineTest, RefusedLinesChangeNothing) {
    DrawLine(2, {150, 160});
    struct Case {
        const char* name;
        int parent;
        Point drop;
        const char* notice;
    } cases[] = {
        {"second father", 2, {150, 160}, "That individual already has a male parent"},
        {"drop on nothing", 1, {400, 300}, nullptr},
        {"drop upwards", 3, {100, 60}, nullptr},
    };
    for (const Case& c : cases) {
        notices.clear();
        const PedigreeData before = Ped();
        DrawLine(c.parent, c.drop);
        EXPECT_EQ(Ped().IndividualParents, before.IndividualParents) << c.name;
        EXPECT_EQ(Ped().offnum, before.offnum) << c.name;
        if (c.notice) {
            ASSERT_EQ(notices.size(), 1u) << c.name;
            EXPECT_EQ(notices[0].first, 290);
            EXPECT_EQ(notices[0].second, c.notice);
        } else {
            EXPECT_TRUE(notices.empty()) << c.name;
        }
    }
}

TEST_F(EditorLineTest, DropOnABoxStartingAtTheParentsBottomLinksNothing) {
    // Parent 2's bottom edge is at 76.
    SetToolState(4);
    SharedData.Pedigree.IndividualBox[3] = Rect{134, 76, 166, 108};
    DrawLine(2, {150, 90});
    EXPECT_EQ(Ped().IndividualParents[3][2], 0);
    SharedData.Pedigree.IndividualBox[3] = Rect{134, 77, 166, 109};
    DrawLine(2, {150, 90});
    EXPECT_EQ(Ped().IndividualParents[3][2], 2);
}

// A loaded pedigree may show a child above its parent; a line from the child down to that
// parent would make each the other's ancestor.
TEST_F(EditorTest, LineToAnAncestorIsRefused) {
    AddAt(1, {100, 216});  // mother 1, drawn low
    AddAt(2, {100, 56});   // her son 2, drawn above her
    PedigreeData& loaded = SharedData.Pedigree;
    loaded.IndividualParents[2][1] = 1;
    loaded.offnum[1] = 1;
    loaded.IndividualOffspring[1][1] = 2;
    DrawLine(2, {100, 216});
    EXPECT_EQ(Ped().IndividualParents[1][2], 0);
    EXPECT_EQ(Ped().offnum[2], 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].first, 290);
    EXPECT_EQ(notices[0].second, "An individual cannot be its own ancestor");
    EXPECT_TRUE(SoundPedigree());
}

// ---- moves ----

// A symbol moved onto a shown button would be out of reach under it.
TEST_F(EditorLineTest, MoveKeepsTheBoxClearOfTheShownButtons) {
    SetToolState(4);
    for (int tag : {930, 900}) {
        ShowMainItem(tag);
        TControl* button = Item(tag);
        const Rect b{button->left(), button->top(), button->left() + button->width(),
                     button->top() + button->height()};
        const Point centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        const Rect box = Ped().IndividualBox[2];
        Drag({box.left + 16, box.top + 16}, {{centre.h, box.top + 16}, centre});
        ClickSymbol(2);
        const Rect& R = Ped().IndividualBox[2];
        EXPECT_FALSE(R.left < b.right && b.left < R.right && R.top < b.bottom && b.top < R.bottom)
            << tag;
    }
}

TEST_F(EditorLineTest, MoveStaysBetweenRelativesAndInsideTheWindow) {
    DrawLine(1, {150, 160});
    SetToolState(4);
    const int clientWidth = main->clientWidth(), clientHeight = main->clientHeight();
    struct Case {
        const char* name;
        int individual;
        Point to;
        Rect expected;
    } cases[] = {
        {"mother down onto her child", 1, {100, 200}, Rect{84, 44, 116, 76}},
        {"child up past its mother", 3, {150, 70}, Rect{134, 144, 166, 176}},
        {"founder up off the window", 2, {200, -50}, Rect{184, 44, 216, 76}},
        {"off the right edge", 2, {clientWidth + 50, 60}, Rect{184, 44, 216, 76}},
        {"off the bottom edge", 3, {150, clientHeight + 80}, Rect{134, 144, 166, 176}},
        {"sideways", 3, {300, 170}, Rect{284, 154, 316, 186}},
    };
    for (const Case& c : cases) {
        const Rect box = Ped().IndividualBox[c.individual];
        const Point from{box.left + 16, box.top + 16};
        Drag(from, {c.to});
        ClickSymbol(c.individual);
        EXPECT_EQ(Ped().IndividualBox[c.individual], c.expected) << c.name;
        const Rect& R = Ped().IndividualBox[c.individual];
        EXPECT_TRUE(R.left >= 0 && R.top >= 0 && R.right <= clientWidth && R.bottom <= clientHeight)
            << c.name;
    }
    EXPECT_EQ(Item(323)->left(), 284);
    EXPECT_EQ(Caption(170), "Undo");
    EXPECT_FALSE(Enabled(170));
    EXPECT_EQ(SharedData.Editor.numindivlines, 0);
}

TEST_F(EditorLineTest, MoveHeldAtTheOffspringsTopByStepwiseDrag) {
    DrawLine(1, {150, 160});
    SetToolState(4);
    // The mother's bottom may reach the child's top (144) but not cross it.
    Drag({100, 60}, {{100, 100}, {100, 128}, {100, 129}, {100, 140}});
    ClickSymbol(1);
    EXPECT_EQ(Ped().IndividualBox[1].bottom, 144);
}

TEST_F(EditorLineTest, SymbolClickWithAnAddToolMovesAndHighlightsAdjust) {
    SetToolState(1);
    Drag({150, 160}, {{170, 170}});
    ClickSymbol(3);
    EXPECT_EQ(SharedData.Editor.EditorTools[4], 1);
    EXPECT_EQ(SharedData.Editor.EditorTools[1], 0);
    EXPECT_EQ(Ped().IndividualBox[3], BoxAround({170, 170}));
    EXPECT_EQ(Ped().IndividualCount, 3);
}

// ---- selection for cutting ----

TEST_F(EditorLineTest, SelectionMarkersAndCutCaption) {
    DrawLine(1, {150, 160});
    SetToolState(5);  // Add female off: no tool
    SetToolState(7);
    SetToolState(8);
    for (int i = 1; i <= 4; ++i) SharedData.Editor.EditorTools[i] = 0;

    ClickSymbol(3);
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 3);
    ASSERT_NE(Item(781), nullptr);
    EXPECT_EQ(Item(781)->left(), Ped().IndividualBox[3].left + 12);
    EXPECT_EQ(Caption(171), "Cut individual");
    EXPECT_TRUE(Enabled(171));
    EXPECT_FALSE(Enabled(170));

    ClickSymbol(2);  // not a parent of 3: the marker moves
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 2);
    EXPECT_EQ(Item(781)->left(), Ped().IndividualBox[2].left + 12);
    ClickSymbol(2);  // again: no selection
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 0);
    EXPECT_EQ(Item(781), nullptr);
    EXPECT_FALSE(Enabled(171));

    ClickSymbol(3);
    ClickSymbol(1);  // its mother: a descent line
    EXPECT_EQ(SharedData.Editor.CutSelectionSecond, 1);
    EXPECT_NE(Item(782), nullptr);
    EXPECT_EQ(Caption(171), "Cut descent line");
    ClickSymbol(2);  // a third individual changes nothing
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 3);
    EXPECT_EQ(SharedData.Editor.CutSelectionSecond, 1);
    ClickSymbol(3);  // dropping the first keeps the other as the first
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 1);
    EXPECT_EQ(SharedData.Editor.CutSelectionSecond, 0);
    EXPECT_EQ(Item(782), nullptr);
    ASSERT_NE(Item(781), nullptr);
    EXPECT_EQ(Item(781)->left(), Ped().IndividualBox[1].left + 12);
    EXPECT_EQ(Caption(171), "Cut individual");
}

TEST_F(EditorLineTest, ClickOnAMarkerDropsItsIndividual) {
    DrawLine(1, {150, 160});
    Command(317, 211);  // Line off
    ClickSymbol(3);
    ClickSymbol(1);
    Command(781, 753);
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 1);
    EXPECT_EQ(SharedData.Editor.CutSelectionSecond, 0);
    Command(781, 753);
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 0);
    EXPECT_EQ(Item(781), nullptr);
}

// A double-click runs the double-click handler, then the second press.
TEST_F(EditorLineTest, DoubleClickOnTheTemplateSymbol) {
    auto doubleClick = [this] {
        ClickSymbol(1);
        SymbolDoubleClicked(321);
        ClickSymbol(1);
    };
    Command(318, 211);  // no tool
    for (int i = 1; i <= 4; ++i) SharedData.Editor.EditorTools[i] = 0;
    doubleClick();
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 1);

    CancelPendingCut();
    SetToolState(4);
    MouseAt({100, 60});
    doubleClick();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(SharedData.Editor.EditorTools[i], 0);
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 0);
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

using test::EditorTest;

// Finish editing of a pedigree without lines: Discard closes the editor, and a click on the
// drawing area then adds nobody; Edit keeps the editor with the Line tool, which adds nobody.
TEST_F(EditorTest, DrawingAreaAddsOnlyWithAnAddToolInTheEditor) {
    struct Route {
        const char* name;
        int hit;
        byte editing;
    } routes[] = {{"Discard", 991, 0}, {"Edit", 1000, 1}};
    for (const Route& route : routes) {
        SetUp();
        AddAt(1, {100, 60});
        AddAt(1, {200, 60});
        modalHits[225] = route.hit;
        Command(930, 753);
        EXPECT_EQ(SharedData.Editor.EditingPedigree, route.editing) << route.name;
        const int count = SharedData.Pedigree.IndividualCount;
        MouseAt({400, 300});
        Command(850, 753);
        EXPECT_EQ(SharedData.Pedigree.IndividualCount, count) << route.name;
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

using test::EditorTest;

// The rubber line follows the pointer over the window and is gone after the release.
TEST_F(EditorTest, RubberLineShowsDuringTheDragOnly) {
    AddAt(1, {100, 60});
    AddAt(2, {100, 200});
    SetToolState(3);
    // The line runs from (100, 76) straight down; (100, 140) lies on it once the pointer
    // has reached (100, 200).
    auto blackAt = [this](int h, int v) {
        const QImage& overlay = main->overlay();
        return !overlay.isNull() && overlay.pixelColor(h, v) == QColor(Qt::black);
    };
    bool seen = false;
    onPointer = [&] {
        if (MouseIsDown && blackAt(100, 140)) seen = true;
    };
    Drag({100, 60}, {{100, 120}, {100, 200}});
    ClickSymbol(1);
    onPointer = nullptr;
    EXPECT_TRUE(seen);
    EXPECT_FALSE(blackAt(100, 140));
    EXPECT_EQ(SharedData.Pedigree.IndividualParents[2][1], 1);
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

// ---- a drawn pedigree that simulation cannot take ----

class DrawnLargePedigree : public test::EditorTest {
  protected:
    struct Drawing {
        const char* name;
        std::vector<std::pair<int, Point>> symbols;  // tool and centre
        std::vector<std::pair<int, int>> lines;      // parent and offspring
        int status;
    };

    static std::vector<Drawing> Drawings() {
        // A family of three above five individuals in rows of their own: seven rows.
        Drawing rows{"seven rows",
                     {{1, {100, 40}}, {2, {200, 40}}, {1, {150, 110}}},
                     {{1, 3}, {2, 3}},
                     StatusTooLargeForSimulation};
        for (int r = 3; r <= 7; ++r) rows.symbols.push_back({2, {150 + 20 * r, 40 + 70 * (r - 1)}});
        // Nine mothers in a line: a line of eight ancestors.
        Drawing chain{"a line of eight ancestors", {}, {}, StatusTooLargeForCalculation};
        for (int i = 1; i <= 9; ++i) {
            chain.symbols.push_back({1, {100 + 40 * i, 30 + 60 * (i - 1)}});
            if (i > 1) chain.lines.push_back({i - 1, i});
        }
        return {rows, chain};
    }

    void Draw(const Drawing& d) {
        for (auto [tool, centre] : d.symbols) AddAt(tool, centre);
        for (auto [parent, child] : d.lines) {
            const Rect& box = Ped().IndividualBox[child];
            DrawLine(parent, {box.left + 16, box.top + 16});
        }
    }

    // Get pedigree...: the chooser's entry for a saved file, then OK.
    void OpenSavedFile() {
        TestSeams().modalResponder = [](TForm& form) {
            if (form.tag() != 300) return mrOk;
            for (int tag : {49, 50}) {
                for (int i = 0; i < form.componentCount(); ++i) {
                    auto* list = qobject_cast<TListBox*>(form.component(i));
                    if (!list || list->tag() != tag || !list->visible()) continue;
                    list->setItemIndex(5);
                    if (list->onClick) list->onClick(list);
                }
            }
            return mrOk;
        };
        ChooseMenu(131);
    }
};

// Saved through File > Save pedigree... and opened again through Get pedigree... as the same
// pedigree.
TEST_F(DrawnLargePedigree, IsSavedAndOpensAgainAsTheSamePedigree) {
    const std::string path = ::testing::TempDir() + "tovalin-drawn-pedigree.tvp";
    TestSeams().fileDialog = [&](const FileDialogRequest&) { return std::optional{path}; };
    for (const Drawing& d : Drawings()) {
        SCOPED_TRACE(d.name);
        std::remove(path.c_str());
        Draw(d);
        Command(930, 753);  // Finish editing
        ASSERT_EQ(Ped().PedigreeStatus, d.status);
        ASSERT_EQ(Ped().PedigreeChanged, 1);
        EXPECT_TRUE(Enabled(134));
        const auto drawn = std::make_unique<PedigreeData>(Ped());
        ChooseMenu(134);
        EXPECT_EQ(Ped().PedigreeChanged, 0);

        OpenSavedFile();
        ASSERT_EQ(SharedData.App.ChooserChoice, SavedFileChoice);
        ASSERT_EQ(Ped().IndividualCount, drawn->IndividualCount);
        for (int i = 1; i <= drawn->IndividualCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Ped().IndividualSex[i], drawn->IndividualSex[i]);
            EXPECT_EQ(Ped().IndividualParents[i], drawn->IndividualParents[i]);
            EXPECT_EQ(Ped().offnum[i], drawn->offnum[i]);
            EXPECT_EQ(Ped().IndividualOffspring[i], drawn->IndividualOffspring[i]);
            EXPECT_EQ(Ped().IndividualBox[i], drawn->IndividualBox[i]);
            EXPECT_TRUE(Item(320 + i)->visible());
        }
        EXPECT_EQ(Ped().PedigreeStatus, d.status);

        // The next drawing starts on a new pedigree in the editor.
        TestSeams().modalResponder = [](TForm&) { return mrOk; };
        ChooseMenu(132);
        ASSERT_EQ(SharedData.Editor.EditingPedigree, 1);
        ASSERT_EQ(Ped().IndividualCount, 0);
    }
    std::remove(path.c_str());
}

// File > Simulation shows none of the symbols of a line of eight ancestors; File > Calculation
// brings each back where it was, still unsaved.
TEST_F(DrawnLargePedigree, SimulationShowsNoSymbolAndCalculationBringsThemBack) {
    Draw(Drawings()[1]);
    Command(930, 753);  // Finish editing
    ASSERT_EQ(Ped().PedigreeStatus, StatusTooLargeForCalculation);
    const int n = Ped().IndividualCount;
    const std::vector<Rect> drawn(Ped().IndividualBox.begin(), Ped().IndividualBox.begin() + n);
    ASSERT_TRUE(Enabled(139));
    ChooseMenu(139);
    ASSERT_EQ(SharedData.App.SimulationMode, 1);
    for (int tag = 321; tag <= 360; ++tag) EXPECT_FALSE(Item(tag)->visible()) << tag;
    ChooseMenu(138);
    ASSERT_EQ(SharedData.App.SimulationMode, 0);
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const TControl* symbol = Item(320 + i);
        EXPECT_TRUE(symbol->visible());
        EXPECT_EQ(Ped().IndividualBox[i], drawn[i - 1]);
        EXPECT_EQ(QRect(symbol->left(), symbol->top(), symbol->width(), symbol->height()),
                  QRect(drawn[i - 1].left, drawn[i - 1].top, 32, 32));
    }
    EXPECT_EQ(Ped().PedigreeChanged, 1);
    EXPECT_TRUE(Enabled(134));
}

}  // namespace
}  // namespace tvl
