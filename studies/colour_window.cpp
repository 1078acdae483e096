// The colour window 250: the founders' colours.
#include "studies/colour_window.h"

#include "pedigree/pedigree_drawing.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// Edits the founders' colours in a modal dialog, working on a copy that reaches the live colour
// table only when the dialog ends with OK. ChooseColours borrows the simulation's chromosome
// settings, lays out the swatch rectangles, fills the copy and then runs the dialog.
// PickSwatchColour handles a hit on the swatch picture, finding the swatch by those rectangles and
// changing the copy. Drawing goes through shared tables that the pedigree uses too, so each
// borrowed value must be put back before the genotypes are redrawn.
constexpr std::int32_t PromptLabel = 22, RevertBox = 30, SwatchFrame = 40, SwatchImage = 60;
constexpr std::int32_t SwatchUnits = 23;
// Virtual-key codes of the two keys that, held as the window closes, show the program's message.
constexpr std::int32_t ShiftKey = 0x10, ControlKey = 0x11;
constexpr const char* ProgramMessage =
    "Tovalin: a teaching program on gene sharing between relatives and on inbreeding.";

using ColourSet = Array1<RGBColor, 24>;

// Gives 0 when no item carries the tag, so callers test for 0 before they use the number.
std::int32_t ItemNumberOf(std::int32_t tag) {
    int index = 0;
    return SearchItem(win::Colours, tag, &index) ? index : 0;
}

// Swatches are drawn as single chromosomes whose units carry colour numbers, so while they
// are drawn every number stands for itself and the table holds the colours to show.
void DrawSwatches(const ColourSet& shown) {
    ColourData& colours = SharedData.Colours;
    SimulationState& sim = SharedData.Simulation;
    // These are full copies, because the two loops below overwrite the tables that the end of the
    // function has to restore.
    const ColourSet keptColours = colours.ColourTable;
    const auto keptMap = sim.FounderSetColour;
    for (std::int32_t c = 1; c <= EditableColourCount; ++c) colours.ColourTable[c] = shown[c];
    for (std::int32_t n = 1; n <= MaxFounderSets; ++n) sim.FounderSetColour[n] = n;

    BeginFormItemPicture(win::Colours, SwatchImage);
    for (std::int32_t k = 1; k <= SwatchCount; ++k) {
        Array1<std::int32_t, MaxUnits> units;
        // One number in every unit gives a swatch a single colour; swatch 12 is filled with 13.
        units.fill(SwatchColourNumber(k));
        const Rect& r = colours.SwatchRect[k];
        DrawGamete(units, Point{r.left + 8, r.top + 8}, 'X');
    }
    EndFormItemPicture(win::Colours, SwatchImage, true);

    // Without this the live table would keep colours not yet confirmed, and founder sets would
    // lose their own colour mapping.
    colours.ColourTable = keptColours;
    sim.FounderSetColour = keptMap;
}

bool OpenColourWindow() {
    ToolboxCall(tbOpenWindow, -win::Colours, 0);
    if (!FindWindow(win::Colours)) return false;
    SetItemIndString(250, 1, win::Colours, PromptLabel);
    SetItemIndString(250, 2, win::Colours, RevertBox);
    HideItem(win::Colours, SwatchFrame);
    if (const std::int32_t box = ItemNumberOf(RevertBox)) SetCtlValue(box, GetCtlMin(0));
    return true;
}

// The window's item hit when it ends: OK 1000, or 990 for Cancel and the close box.
std::int32_t RunColourWindow() {
    // Hits up to 900, such as the revert box (30) or the swatch picture (60), keep the dialog
    // going. If the window has vanished, the last hit comes back, and anything but 1000 counts as
    // Cancel.
    do {
        ToolboxCall(tbModalDialog, win::Colours);
    } while (ToolboxGlobals.ItemHit <= 900 && FindWindow(win::Colours));
    return ToolboxGlobals.ItemHit;
}

// A missing box counts as unchecked, so OK then applies the edited colours.
bool RevertChecked() {
    const std::int32_t box = ItemNumberOf(RevertBox);
    return box != 0 && GetCtlValue(box) == GetCtlMax(0);
}

void ApplyColours(const ColourSet& chosen) {
    for (std::int32_t c = 1; c <= EditableColourCount; ++c)
        SharedData.Colours.ColourTable[c] = chosen[c];
}

void ShowMessageForHeldKeys() {
    KeyMapType keys;
    GetKeys(keys);
    if (keys[ShiftKey] != 1 || keys[ControlKey] != 1) return;
    ToolboxGlobals.TheText = ProgramMessage;
    ToolboxCall(tbNoteAlert);
}

void RedrawGenotypes() {
    const SimulationState& sim = SharedData.Simulation;
    const PedigreeData& ped = SharedData.Pedigree;
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i) {
        // A haploid male's second set only repeats his first, so it is left undrawn even though it
        // is marked present.
        const bool haploidMale = sim.HaploDiploidyMode == 1 && ped.IndividualSex[i] == Male;
        for (std::int32_t s = 1; s <= 2; ++s)
            if (sim.SetPresent[i][s] == 1 && !(s == 2 && haploidMale)) DrawIndividualGenotype(i, s);
    }
}

}  // namespace

// ---- swatch arithmetic ----

Rect SwatchRectOf(std::int32_t k) {
    // Integer division picks the column and the remainder the row. For k = 8, 7 / 6 = 1 gives left
    // 150 and 7 % 6 = 1 gives top 49, so the swatch spans 150 to 280 across and 49 to 59 down.
    const std::int32_t left = (k - 1) / 6 * 140 + 10;
    const std::int32_t top = (k - 1) % 6 * 14 + 35;
    return Rect{left, top, left + 130, top + 10};
}

// Colours 12 and 14 have no swatch of their own; PickSwatchColour changes them along with 11 and
// 13.
std::int32_t SwatchColourNumber(std::int32_t k) {
    return k == SwatchCount ? 13 : k;
}

std::int32_t SwatchAt(const Array1<Rect, 24>& swatches, Point p) {
    // The swatches lie 10 apart across and 4 apart down, so at most one can contain the point.
    for (std::int32_t k = 1; k <= SwatchCount; ++k)
        if (PtInRect(p, swatches[k])) return k;
    return 0;
}

// ---- the window ----

void ChooseColours() {
    SimulationState& sim = SharedData.Simulation;
    ColourData& colours = SharedData.Colours;
    const byte keptMultiple = sim.MultipleChromosomes;
    const std::int32_t keptCount = sim.ChromosomeCount;
    // Swatches are drawn as one chromosome of 23 units, whatever the simulation uses.
    sim.MultipleChromosomes = 0;
    sim.ChromosomeCount = SwatchUnits;
    for (std::int32_t k = 1; k <= SwatchCount; ++k) colours.SwatchRect[k] = SwatchRectOf(k);

    if (OpenColourWindow()) {
        // Picks change only this copy, so leaving by Cancel needs no undoing.
        colours.ColourWorkCopy = colours.ColourTable;
        DrawSwatches(colours.ColourTable);
        const std::int32_t hit = RunColourWindow();
        ShowMessageForHeldKeys();
        // With the revert box checked, the defaults win over any colours picked. The box is read
        // here, while the window has not yet been disposed of.
        if (hit == 1000)
            ApplyColours(RevertChecked() ? colours.DefaultColours : colours.ColourWorkCopy);
        if (FindWindow(win::Colours)) ToolboxCall(tbDisposeWindow, win::Colours);
    }

    // This stands outside the window test so that a failed opening restores the settings too, and
    // before the redraw, which must use the simulation's own chromosome layout.
    sim.MultipleChromosomes = keptMultiple;
    sim.ChromosomeCount = keptCount;
    RedrawGenotypes();
    ToolboxCall(tbSetCursor, 0);
}

void PickSwatchColour() {
    if (ToolboxGlobals.ItemHit != SwatchImage) return;
    ColourData& colours = SharedData.Colours;
    ToolboxCall(tbGetWindowInfo, win::Colours);
    Point pointer;
    GetMouse(pointer);
    const std::int32_t k = SwatchAt(colours.SwatchRect, pointer);
    if (k == 0) return;

    const Rect& swatch = colours.SwatchRect[k];
    if (const std::int32_t frame = ItemNumberOf(SwatchFrame))
        ToolboxCall(tbMoveItem, frame, 0, swatch.left + 8, swatch.top - 5);
    ShowItem(win::Colours, SwatchFrame);
    ToolboxCall(tbGetWindowInfo, win::Colours);
    ToolboxCall(tbUpdateWindow);

    const std::int32_t c = SwatchColourNumber(k);
    // Starts from the current colour; the copy is written only if the colour dialog reports a
    // choice.
    RGBColor chosen = colours.ColourWorkCopy[c];
    if (GetColor(Point{15, 150}, "Choose a new colour", colours.ColourWorkCopy[c], chosen)) {
        // The two sets of a founder with at most one offspring share a swatch.
        colours.ColourWorkCopy[c] = chosen;
        if (c == 13) colours.ColourWorkCopy[14] = chosen;
        if (c == 11) colours.ColourWorkCopy[12] = chosen;
        // Shows the pending colours; DrawSwatches puts the live table back afterwards, so nothing
        // is applied yet.
        DrawSwatches(colours.ColourWorkCopy);
    }
    HideItem(win::Colours, SwatchFrame);
}

}  // namespace tvl
