// The drag of a gamete from its parent onto an offspring.
#include "studies/gamete_drawing.h"

#include "pedigree/pedigree_drawing.h"
#include "state/menu_tags.h"
#include "studies/gamete_rules.h"
#include "toolbox/drawing.h"
#include "toolbox/item_steps.h"
#include "toolbox/mouse_loop.h"
#include "toolbox/offscreen.h"
#include "toolbox/time_input.h"

namespace tvl {

namespace {

constexpr std::int32_t MessageFont = 12, RowTextSize = 10;
constexpr std::int32_t White = 30, Black = 33, Red = 205;
constexpr std::int32_t HandCursor = 1011;
// The gamete rides above the pointer, so the offspring it is dropped on stays in sight.
constexpr std::int32_t PointerLift = 20;

SimulationState& Sim() {
    return SharedData.Simulation;
}
const PedigreeData& Ped() {
    return SharedData.Pedigree;
}
bool HaploidMale(std::int32_t i) {
    return Sim().HaploDiploidyMode != 0 && Ped().IndividualSex[i] == Male;
}

// Drawing over the main window, above the symbols, for as long as the scope lasts.
struct OnWindow {
    OnWindow() { DrawToWindow = 1; }
    ~OnWindow() { DrawToWindow = 0; }
    OnWindow(const OnWindow&) = delete;
    OnWindow& operator=(const OnWindow&) = delete;
};

// Commands stay blocked while the drag runs, however it is left.
struct MouseLoop {
    MouseLoop() { BeginMouseLoop(); }
    ~MouseLoop() { EndMouseLoop(); }
    MouseLoop(const MouseLoop&) = delete;
    MouseLoop& operator=(const MouseLoop&) = delete;
};

// ---- the drag's state ----

struct GameteDrag {
    std::int32_t p = 0;
    Rect G;        // where the gamete starts, inside the parent's box
    Rect old;      // where the sprite was last drawn
    Rect current;  // where it is now
    Point last;    // the lifted pointer of the last step
    GWorldPtr background = nullptr;
    GWorldPtr sprite = nullptr;
    Rect spriteRect;
};

void FindMainSymbol(std::int32_t tag) {
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, tag);
}

void RestoreBackground(const GameteDrag& drag, const Rect& r) {
    if (drag.background) CopyBits(drag.background, ToolboxGlobals.ThePort, r, r, 0);
}

// The refusal over the parent's box: shown in red, or painted over in white.
void BlinkRefusalMessage(const GameteDrag& drag) {
    SimulationState& sim = Sim();
    ToolboxCall(tbGetIndString, 303, sim.HaploDiploidyMode != 0 ? 14 : 1);
    const std::string text = ToolboxGlobals.TheText;
    const Rect& box = Ped().IndividualBox[drag.p];
    {
        OnWindow window;
        EraseRect(drag.G);
        MoveTo(box.left + 13, box.top + 26 + (HaploidMale(drag.p) ? 10 : 0));
        TextFont(MessageFont);
        TextSize(RowTextSize);
        TextFace(styleBold);
        ForeColor(sim.BlinkPhase ? White : Red);
        DrawString(text);
        ForeColor(Black);
        TextFace(0);
    }
    sim.BlinkPhase = sim.BlinkPhase ? 0 : 1;
}

void MoveGameteSprite(GameteDrag& drag, Point m) {
    RestoreBackground(drag, drag.old);
    if (drag.sprite)
        CopyBits(drag.sprite, ToolboxGlobals.ThePort, drag.spriteRect, drag.current, 1);
    if (CopyBitsDone != 1) AlertIndString(994, 1, 4);
    drag.old = drag.current;
    drag.last = m;
}

// ---- the steps of the drag ----

// Saves the window as it is, clears the gamete's place in the parent's box, draws the gamete
// there and takes it as the sprite.
void StartDrag(GameteDrag& drag) {
    SimulationState& sim = Sim();
    const Rect port{0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight};
    if (NewGWorld(drag.background, 0, port) != 1)
        AlertIndString(994, 1, 4);
    else
        CopyBits(ToolboxGlobals.ThePort, drag.background, port, port, 0);
    ToolboxCall(tbSetCursor, HandCursor);
    SharedData.Editor.CurrentIndividual = drag.p;

    drag.G = Ped().IndividualBox[drag.p];
    InsetRect(drag.G, 3, 16);
    if (HaploidMale(drag.p)) OffsetRect(drag.G, 0, 10);
    drag.spriteRect = Rect{0, 0, drag.G.right - drag.G.left, drag.G.bottom - drag.G.top};
    {
        OnWindow window;
        EraseRect(drag.G);
    }
    if (NewGWorld(drag.sprite, 0, drag.spriteRect) != 1) AlertIndString(994, 1, 4);
    // The gamete is no row of a set: no unit of it is ever hidden.
    sim.GameteRowDrawn = 0;
    {
        OnWindow window;
        DrawGamete(sim.GameteUnits, sim.GameteOrigin, sim.SexChromosomeOfGamete);
    }
    ToolboxCall(tbUpdateWindow);
    if (drag.sprite) CopyBits(ToolboxGlobals.ThePort, drag.sprite, drag.G, drag.spriteRect, 0);
    drag.old = drag.current = drag.G;
}

// One move of the pointer; true when an offspring took the gamete into the target set.
bool StepDrag(GameteDrag& drag, Point m, std::int32_t& child, std::int32_t& target) {
    SimulationState& sim = Sim();
    OffsetRect(drag.current, m.h - drag.last.h, m.v - drag.last.v);
    const std::int32_t c = OffspringUnderGamete(Ped(), drag.p, m, drag.current);
    TransferRule rule;
    if (c != 0)
        rule = RuleForTransfer(Ped(), sim.SetPresent, sim.MultipleChromosomes != 0,
                               sim.HaploDiploidyMode != 0, drag.p, c, sim.SexChromosomeOfGamete);
    switch (rule.verdict) {
        case TransferVerdict::Accept:
            RestoreBackground(drag, drag.old);
            TakeGamete(Ped(), sim.HaploDiploidyMode != 0, c, rule.targetSet, sim.GameteUnits,
                       sim.ChromosomeSets, sim.SetPresent);
            DrawIndividualGenotype(c, rule.targetSet);
            drag.old = drag.current;
            drag.last = m;
            if (sim.BlinkPhase) BlinkRefusalMessage(drag);
            child = c;
            target = rule.targetSet;
            return true;
        case TransferVerdict::Refuse:
            if (!sim.BlinkPhase) BlinkRefusalMessage(drag);
            MoveGameteSprite(drag, m);
            return false;
        case TransferVerdict::PassOver:
            MoveGameteSprite(drag, m);
            if (sim.BlinkPhase) BlinkRefusalMessage(drag);
            return false;
    }
    return false;
}

// Undo can take the transfer back.
void RecordTransfer(std::int32_t c, std::int32_t target) {
    SimulationState& sim = Sim();
    PushTransfer(TransferLog{sim.TransferCount, sim.TransferChild, sim.TransferSet}, c, target);
    DrawPedigreeThumbnail();
    EnableMenuItem(menu::Undo, true);
    EnableMenuItem(menu::NewSimulation, true);
}

}  // namespace

// ---- drawing ----

// ---- the drag ----

void DragGamete(std::int32_t tag) {
    SimulationState& sim = Sim();
    GameteDrag drag;
    drag.p = tag - SymbolItemBase;
    if (drag.p < 1 || drag.p > Ped().IndividualCount) return;
    sim.SuppressRepaint = 1;
    MouseIsDown = 1;
    FindMainSymbol(tag);
    if (ToolboxGlobals.ItemIndex != 0) ToolboxCall(tbRedrawItem);
    // The parent's repaint is done now, so that nothing paints over the gamete drawn next.
    ToolboxCall(tbUpdateWindow);
    FindMainSymbol(tag);
    Point start;
    GetMouse(start);
    StartDrag(drag);
    drag.last = Point{start.h, start.v - PointerLift};

    bool accepted = false;
    std::int32_t child = 0, target = 0;
    {
        MouseLoop loop;
        while (!accepted && MouseLoopGoesOn()) {
            FindMainSymbol(tag);
            Point m;
            GetMouse(m);
            m.v -= PointerLift;
            if (m != drag.last) accepted = StepDrag(drag, m, child, target);
            if (!accepted) LetMessagesRun();
        }
    }
    if (sim.BlinkPhase) BlinkRefusalMessage(drag);
    if (accepted)
        RecordTransfer(child, target);
    else
        RestoreBackground(drag, drag.old);

    DrawIndividualGenotype(drag.p, 1);
    if (drag.sprite) DisposeGWorld(drag.sprite);
    if (drag.background) DisposeGWorld(drag.background);
    sim.SuppressRepaint = 0;
}

}  // namespace tvl
