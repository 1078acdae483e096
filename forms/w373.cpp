// Window 373, screen 3 of the homozygosity tutorial: the student builds the genotype table.
#include "forms/homozygosity_pictures.h"
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"
#include "tutorials/homozygosity_tutorial.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

namespace {

// Builds a table of eight empty slots and a tray of eight coloured terms to put into them.
// Pressing a term stores its tag in ToolboxGlobals.ItemHit and calls DropTableTerm; the button
// that makes up the table takes the same route with its own tag. ItemHit must therefore be set
// before the call. Releasing the mouse only clears MouseIsDown. The verdict, its two marks and
// Next start hidden.
void PressTerm(TComponent* sender) {
    ToolboxGlobals.ItemHit = sender->tag();
    DropTableTerm();
}

void ReleaseTerm() {
    MouseIsDown = 0;
}

// One row of the table of terms in the definition. The caption is only a pointer, which suits the
// string literals used there; a temporary string would leave it dangling.
struct Term {
    int tag;
    const char* caption;
    bool blue;
    int left, top;  // first place, in the tray
    MouseHandler onMouseDown, onMouseUp;
};

ControlDefinition TermLabel(const Term& term) {
    ControlDefinition label = TextAt(term.tag, term.caption, term.left, term.top, kFormulaFont,
                                     term.blue ? QColor(Qt::blue) : QColor(Qt::red));
    label.height = 21;
    label.onMouseDown = term.onMouseDown;
    label.onMouseUp = term.onMouseUp;
    return label;
}

}  // namespace

// ---- handlers ----

#define TERM_HANDLERS(name)                                                 \
    void w373::name##MouseDown(TComponent* sender, MouseButton, int, int) { \
        PressTerm(sender);                                                  \
    }                                                                       \
    void w373::name##MouseUp(TComponent*, MouseButton, int, int) {          \
        ReleaseTerm();                                                      \
    }

// Each line defines two functions, a MouseDown and a MouseUp, qualified with w373. C++ accepts
// that only if both names are declared there already, so a new term needs its declarations as
// well.
TERM_HANDLERS(C61_10_1F)
TERM_HANDLERS(C62_15_p2)
TERM_HANDLERS(C63_16_2pq)
TERM_HANDLERS(C64_17_q2)
TERM_HANDLERS(C65_11_F)
TERM_HANDLERS(C66_12_p)
TERM_HANDLERS(C67_14_0)
TERM_HANDLERS(C68_13_q)
#undef TERM_HANDLERS

void w373::C970_8_MakeuptableformClick(TComponent* sender) {
    // The tag is 970 here, outside the range 61 to 68 of the terms.
    ToolboxGlobals.ItemHit = sender->tag();
    DropTableTerm();
}

void w373::C980_9_BackClick(TComponent* sender) {
    DialogClick(sender);
}

// ---- definition ----

WindowDefinition W373Definition() {
    using namespace w373;
    WindowDefinition window;
    window.id = win::HomozygosityScreen3;
    window.caption = "W373";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    window.controls = {Base(), TextLabel(41, 8, 3), TextLabel(42, 60, 2), TextLabel(43, 96, 2)};
    GenotypeTableHeads(window.controls);
    // Slots 51 to 58 fill two rows of four. For k = 6, (k - 1) % 4 is column 1 and (k - 1) / 4 is
    // row 1.
    for (int k = 1; k <= 8; ++k)
        window.controls.push_back(
            Frame(50 + k, SlotLeft((k - 1) % 4), SlotTop((k - 1) / 4), kSlotWidth, kSlotHeight));

    // The hidden label covers 193 to 482 across and 300 to 374 down, which encloses the first
    // place of every term. A term moved outside that area in the list below would start outside
    // the tray.
    ControlDefinition tray = Label(80, 193, 300, 289, 74);
    tray.visible = false;
    tray.mayOverlap = {61, 62, 63, 64, 65, 66, 67, 68};
    window.controls.push_back(tray);
    // The tags follow the order of the finished table, where W383Definition puts term 60 + k into
    // slot k. The places are mixed, so the tray does not give the solution away.
    const Term terms[] = {
        {61, "1 - F", true, 290, 342, C61_10_1FMouseDown, C61_10_1FMouseUp},
        {62, "p\u00b2", false, 425, 342, C62_15_p2MouseDown, C62_15_p2MouseUp},
        {63, "2pq", false, 330, 310, C63_16_2pqMouseDown, C63_16_2pqMouseUp},
        {64, "q\u00b2", false, 205, 310, C64_17_q2MouseDown, C64_17_q2MouseUp},
        {65, "F", true, 270, 310, C65_11_FMouseDown, C65_11_FMouseUp},
        {66, "p", false, 225, 342, C66_12_pMouseDown, C66_12_pMouseUp},
        {67, "0", false, 405, 310, C67_14_0MouseDown, C67_14_0MouseUp},
        {68, "q", false, 365, 342, C68_13_qMouseDown, C68_13_qMouseUp},
    };
    for (const Term& term : terms) window.controls.push_back(TermLabel(term));

    ControlDefinition verdict = Label(90, 40, 310, 140, 16);
    verdict.visible = false;
    // Tick and cross share one rectangle, so at most one of them should be visible at a time.
    ControlDefinition tick = Picture(91, 16, 308, 20, 20);
    tick.visible = false;
    tick.mayOverlap = {92};
    ControlDefinition cross = Picture(92, 16, 308, 20, 20);
    cross.visible = false;
    ControlDefinition next = NextButton();
    next.visible = false;
    Append(window.controls,
           {verdict, tick, cross, PageLabel(3), BackButton(C980_9_BackClick),
            Button(970, "Make up table for me", 8, 330, 176, C970_8_MakeuptableformClick), next});
    window.onCreate = DrawTableVerdictMarks;
    return window;
}

}  // namespace tvl
