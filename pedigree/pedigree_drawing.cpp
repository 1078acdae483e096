// Drawing the pedigree on the main window through the toolbox drawing routines.
#include "pedigree/pedigree_drawing.h"

#include "pedigree/genotype_row.h"
#include "pedigree/line_geometry.h"
#include "pedigree/pedigree_editing_core.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

// Draws the pedigree into items of the main window: symbols, rows of units, the small conventional
// pedigree and the lines of descent. Drawing usually starts with BeginItemPicture, which makes an
// item current and leaves its rectangle in the toolbox globals; the helpers then draw with
// whatever pen, colour and item are set. Data comes from the shared state, so links, boxes and
// simulation sets must be up to date before a call. Lines of descent share one drawing area, which
// has to be visible before it takes any lines.
constexpr std::int32_t kWhite = 30;
constexpr std::int32_t kBlack = 33;
constexpr std::int32_t kRed = 205;
constexpr std::int32_t kGreen = 341;

constexpr std::int32_t kRoundCorner = 36;

// NamedColours entries.
constexpr int kStudiedColour = 1;
constexpr int kCompleteColour = 2;
constexpr int kThumbnailFrameColour = 6;
// Also the colour of a father-to-son line in haplo-diploidy mode.
constexpr int kOneSetColour = 10;

// The font and size of the rows of units.
constexpr std::int32_t kRowFont = 4, kRowTextSize = 10;

bool IsMale(std::int32_t i) {
    return SharedData.Pedigree.IndividualSex[i] == Male;
}

RowStyle CurrentRowStyle() {
    const SimulationState& sim = SharedData.Simulation;
    return RowStyle{sim.MultipleChromosomes != 0, sim.ChromosomeCount,
                    sim.HaploDiploidyMode != 0 || SharedData.Pedigree.SelfingPedigree != 0};
}

// While a study runs, DrawDescentLine records no editor steps.
bool StudyRunning() {
    return SharedData.Study.SharingStage != 0 || SharedData.Study.InbreedingStage != 0;
}

// Guards box lookups against offspring entries outside the current count.
bool IsIndividual(std::int32_t i) {
    return i >= 1 && i <= SharedData.Pedigree.IndividualCount;
}

// The result is left in ToolboxGlobals; ItemIndex is 0 when the window has no such item.
void FindMainItem(std::int32_t tag) {
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, tag);
}

// Uses the pen size and colour that the caller has set.
void DrawSegments(const std::vector<LineSegment>& lines) {
    for (const LineSegment& line : lines) {
        MoveTo(line.from.h, line.from.v);
        LineTo(line.to.h, line.to.v);
    }
}

// A self-fertilisation link, drawn as two lines: the child's two parent slots name the parent.
bool SelfedLink(const PedigreeData& ped, std::int32_t p, std::int32_t c) {
    return ped.IndividualParents[c][1] == p && ped.IndividualParents[c][2] == p;
}

// The link from parent p to child c as the lines of descent show it, on the drawing area.
void DrawLink(std::int32_t p, std::int32_t c) {
    const PedigreeData& ped = SharedData.Pedigree;
    PenSize(1, 1);
    // In haplo-diploidy mode a male has a single set, which comes from the mother, so the line
    // from a father to a son is set apart by colour.
    if (SharedData.Simulation.HaploDiploidyMode != 0 && IsMale(p) && IsMale(c))
        RGBForeColor(SharedData.Colours.NamedColours[kOneSetColour]);
    else
        ForeColor(kBlack);
    DrawSegments(
        DescentLineSegments(ped.IndividualBox[p], ped.IndividualBox[c], SelfedLink(ped, p, c)));
}

// Called after RecordEditStep, so there is a step to take back by the time Undo is offered.
void OfferUndoOfDescentLine() {
    ToolboxCall(tbGetIndString, 321, 5);
    ToolboxCall(tbMenuItem, 0, menu::Undo, 3, 1);
    ToolboxCall(tbMenuItem, 0, menu::Undo, 2, 1);
}

struct LinePen {
    std::int32_t width;
    std::int32_t colour;
};

// Returns false for an unknown style and leaves pen as it was. Erasing and restoring share the
// wide white pen; restoring then draws the thin line on top.
bool PenOfStyle(std::int32_t style, LinePen& pen) {
    switch (style) {
        case EraseLineStyle:
        case RestoreLineStyle:
            pen = {3, kWhite};
            return true;
        case RecordLineStyle:
            pen = {1, kBlack};
            return true;
        case TraceLineStyle:
            pen = {3, kRed};
            return true;
        case HighlightLineStyle:
            pen = {3, kGreen};
            return true;
        default:
            return false;
    }
}

// The area is shown before the lines are drawn, since a hidden one takes no lines. Showing an
// area that is already shown would clear it and run its paint handler, which draws the lines
// again and would show it again, without end.
void ShowHiddenDrawingArea() {
    // Reads the globals that BeginItemPicture has just filled for the drawing area, so no other
    // item may be looked up in between.
    if (ToolboxGlobals.ItemIndex == 0 || ToolboxGlobals.ItemVisible != 0) return;
    ToolboxCall(tbShowItem, ToolboxProgram.MainWindowId, 0, 0, DrawingAreaItem);
}

bool IsStudied(std::int32_t i) {
    const StudyState& study = SharedData.Study;
    if (study.InbreedingStage > 0 && i == study.InbreedingIndividual) return true;
    return study.SharingStage > 0 && (i == study.PairFirst || i == study.PairSecond);
}

// Colour goes by studied first, then by the number of filled sets. A studied individual is filled
// even without sets, but only outside simulation mode; in simulation mode without sets it gets
// just the black outline.
void DrawThumbnailSymbol(std::int32_t i) {
    const SimulationState& sim = SharedData.Simulation;
    const Array1<RGBColor, 10>& named = SharedData.Colours.NamedColours;
    // Each comparison adds 0 or 1, so sets runs from 0 to 2.
    const int sets = (sim.SetPresent[i][1] == 1) + (sim.SetPresent[i][2] == 1);
    bool filled = false;
    if (IsStudied(i)) {
        RGBForeColor(named[kStudiedColour]);
        filled = SharedData.App.SimulationMode == 0;
    } else if (sets == 2) {
        RGBForeColor(named[kCompleteColour]);
    } else if (sets == 1) {
        RGBForeColor(named[kOneSetColour]);
    }
    const Rect& box = SharedData.Pedigree.AlternateBox[i];
    if (sets > 0 || filled) {
        if (IsMale(i))
            FillRect(box, kSolidPattern);
        else
            FillOval(box, kSolidPattern);
        // The outline follows the fill in its own colour, so it remains visible around a filled
        // symbol.
        RGBForeColor(named[kCompleteColour]);
    } else {
        ForeColor(kBlack);
    }
    if (IsMale(i))
        FrameRect(box);
    else
        FrameOval(box);
}

}  // namespace

// ---- symbols and genotype boxes ----

void DrawIndividualSymbol(std::int32_t i) {
    BeginItemPicture(SymbolItemBase + i);
    const Rect item = ToolboxGlobals.ItemRect;
    PenSize(2, 2);
    ForeColor(kBlack);
    if (IsMale(i))
        FrameRect(item);
    else if (SharedData.App.SimulationMode != 0)
        FrameRoundRect(item, kRoundCorner, kRoundCorner);
    else
        FrameOval(item);
    EndItemPicture(SymbolItemBase + i, true);
}

void RedrawIndividualSymbols() {
    const PedigreeData& ped = SharedData.Pedigree;
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i) {
        FindMainItem(SymbolItemBase + i);
        if (ToolboxGlobals.ItemIndex == 0) continue;
        const Rect& box = ped.IndividualBox[i];
        // Both calls use the index found just above, so they must come before
        // DrawIndividualSymbol, which makes an item current itself. That call also frames the
        // item's rectangle, which therefore has to have its new size first.
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, box.left, box.top);
        ToolboxCall(tbSizeItem, ToolboxGlobals.ItemIndex, 0, box.right - box.left,
                    box.bottom - box.top);
        DrawIndividualSymbol(i);
        ToolboxCall(tbShowItem, ToolboxProgram.MainWindowId, 0, 0, SymbolItemBase + i);
    }
}

// Which units are dimmed depends on GameteRowDrawn, not on a parameter, so the caller must set it
// beforehand.
void DrawGamete(Array1<std::int32_t, MaxUnits> units, Point point, char letter) {
    const SimulationState& sim = SharedData.Simulation;
    const std::int32_t row = sim.GameteRowDrawn;
    TextFont(kRowFont);
    TextSize(kRowTextSize);
    TextFace(styleBold);
    for (const UnitGlyph& g : RowGlyphs(CurrentRowStyle(), point, letter)) {
        // The range test guards the row index. DimUnit counts units from 0 and units from 1, so
        // unit 1 is looked up as entry 0 here and as units[1] below.
        if (row >= 0 && row <= 2 && sim.DimUnit[row][g.unit - 1] == 1)
            ForeColor(kWhite);
        else
            RGBForeColor(
                UnitColour(SharedData.Colours.ColourTable, sim.FounderSetColour, units[g.unit]));
        MoveTo(g.pen.h, g.pen.v);
        DrawString(g.glyph);
    }
    // Bold face and unit colour are undone for later drawing; font and size stay as set.
    TextFace(0);
    ForeColor(kBlack);
}

// Set 1 always stands in row 1 and set 2 in row 2, whichever the caller names first.
void DrawIndividualGenotype(std::int32_t a, std::int32_t b) {
    SimulationState& sim = SharedData.Simulation;
    const Rect& box = SharedData.Pedigree.IndividualBox[a];
    const bool male = IsMale(a);
    const bool multiple = sim.MultipleChromosomes != 0;
    BeginItemPicture(SymbolItemBase + a);
    // Copied while the globals describe this item; the frame at the end is drawn from it after
    // both rows.
    const Rect item = ToolboxGlobals.ItemRect;

    const bool haploidMale = male && sim.HaploDiploidyMode != 0;
    // Set before each DrawGamete so that the dimming of the right row applies.
    sim.GameteRowDrawn = b;
    DrawGamete(sim.ChromosomeSets[a][b], GenotypeRowOrigin(box, b, multiple, haploidMale),
               male && b == 2 ? 'Y' : 'X');

    // Gives the other row: 1 becomes 2 and 2 becomes 1.
    const std::int32_t o = 3 - b;
    // A male in haplo-diploidy mode has one set, so no second row is drawn for him.
    if (sim.SetPresent[a][o] == 1 && !haploidMale) {
        sim.GameteRowDrawn = o;
        DrawGamete(sim.ChromosomeSets[a][o], GenotypeRowOrigin(box, o, multiple, false),
                   male && o == 2 ? 'Y' : 'X');
    }

    PenSize(2, 2);
    ForeColor(kBlack);
    if (male)
        FrameRect(item);
    else
        FrameRoundRect(item, kRoundCorner, kRoundCorner);
    EndItemPicture(SymbolItemBase + a, true);
}

// ---- thumbnail ----

void DrawPedigreeThumbnail() {
    const PedigreeData& ped = SharedData.Pedigree;
    if (ped.GenerationsConsistent != 1) return;
    // The flag alone is not enough, since AnalysePedigreeData also leaves it at 1 for a pedigree
    // without offspring or too large to calculate. A pedigree whose generations clash, or one
    // beyond the simulation limits, gets no thumbnail.
    if (ped.PedigreeStatus != 2 && ped.PedigreeStatus != 3) return;
    BeginItemPicture(ThumbnailItem);
    PenSize(2, 2);
    RGBForeColor(SharedData.Colours.NamedColours[kThumbnailFrameColour]);
    FrameRect(ToolboxGlobals.ItemRect);
    ForeColor(kBlack);
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i) DrawThumbnailSymbol(i);
    DrawConventionalLines(ped.AlternateBox);
    EndItemPicture(ThumbnailItem, true);
}

// Links come from the shared pedigree and positions from boxes, so the same lines can be drawn at
// another scale.
void DrawConventionalLines(Array1<Rect, MaxIndividuals> boxes) {
    const PedigreeData& ped = SharedData.Pedigree;
    PenSize(1, 1);
    ForeColor(kBlack);
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i)
        DrawSegments(ConventionalLinesOf(ped, boxes, i));
}

// ---- lines of descent and pathways ----

void DrawDescentLine(std::int32_t p, std::int32_t c, std::int32_t style) {
    LinePen pen{};
    if (!PenOfStyle(style, pen)) return;
    FindMainItem(DrawingAreaItem);
    const Rect& parentBox = SharedData.Pedigree.IndividualBox[p];
    const Rect& childBox = SharedData.Pedigree.IndividualBox[c];
    const std::int32_t x1 = MidX(parentBox), y1 = parentBox.bottom;
    const std::int32_t x2 = MidX(childBox), y2 = childBox.top;

    PenSize(pen.width, pen.width);
    ForeColor(pen.colour);
    MoveTo(x1, y1 - 1);
    // The record style only moves the pen; its effect is the editor step below.
    if (style != RecordLineStyle) LineTo(x2, y2 - 1);
    // The white stroke has just wiped the wide coloured line, and the ordinary thin link now goes
    // over it.
    if (style == RestoreLineStyle) DrawLink(p, c);

    // Outside a study, every known style except erasing records a step and returns before the
    // symbols are redrawn.
    if (style > EraseLineStyle && !StudyRunning()) {
        RecordEditStep(SharedData.Editor, {DescentLineStep, 0, p, c});
        OfferUndoOfDescentLine();
        return;
    }
    // The erased or coloured line must not cover the two symbols.
    RedrawMainItem(SymbolItemBase + p);
    RedrawMainItem(SymbolItemBase + c);
}

namespace {

// The lines of every link except those of individual leftOut (0: none left out).
void DrawLinesExcept(std::int32_t leftOut) {
    // Leaves the individual out both as parent and as child. A selfed child is listed twice, so
    // its link is simply drawn over itself.
    const PedigreeData& ped = SharedData.Pedigree;
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i) {
        if (i == leftOut) continue;
        for (std::int32_t k = 1; k <= ped.offnum[i]; ++k) {
            const std::int32_t c = ped.IndividualOffspring[i][k];
            if (c != leftOut && IsIndividual(c)) DrawLink(i, c);
        }
    }
}

}  // namespace

// Draws over what the area already shows; RedrawDescentLines is the one that erases first.
void DrawDescentLines() {
    BeginItemPicture(DrawingAreaItem);
    ShowHiddenDrawingArea();
    DrawLinesExcept(0);
}

void ClearDrawingArea() {
    BeginItemPicture(DrawingAreaItem);
    EraseRect(ToolboxGlobals.ItemRect);
    // Ends with false, which leaves the area hidden, so the next drawing of lines has to show it
    // again.
    EndItemPicture(DrawingAreaItem, false);
}

void RedrawDescentLines(std::int32_t leftOut) {
    BeginItemPicture(DrawingAreaItem);
    ShowHiddenDrawingArea();
    // Erased after the area is shown and before the lines are drawn, so traced and highlighted
    // lines vanish and only the plain links return.
    EraseRect(ToolboxGlobals.ItemRect);
    DrawLinesExcept(leftOut);
}

}  // namespace tvl
