// Window 383, screen 3 of the homozygosity tutorial on the way back: the finished table.
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

// Builds the genotype table already filled in, with fixed formulas where the exercise has terms to
// move. Back, Next and the hidden button share the layout of that screen, and both handlers here
// just call DialogClick.
void w383::C980_9_BackClick(TComponent* sender) {
    DialogClick(sender);
}

void w383::C970_8_MakeuptableformClick(TComponent* sender) {
    DialogClick(sender);
}

WindowDefinition W383Definition() {
    WindowDefinition window;
    window.id = win::FinishedTable;
    window.caption = "W383";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    ControlDefinition heading = TextLabel(41, 8, 3);
    heading.resID = 373;
    heading.value = 1;
    window.controls = {Base(), heading};
    GenotypeTableHeads(window.controls);
    // The terms in their slots; the exponents of p² and q² carry Tag 62.
    const char* terms[] = {"1 - F", "p^2", "2pq", "q^2", "F", "p", "0", "q"};
    // CentredFormula receives a width but no height, so the vertical centring in the slot is
    // worked out here.
    const int textTop = (kSlotHeight - DefinitionLineHeight(kFormulaFont)) / 2;
    for (int k = 1; k <= 8; ++k) {
        // Blue marks the first column, 1 - F at k = 1 and F at k = 5; the other six terms are red.
        const QColor colour = k == 1 || k == 5 ? QColor(Qt::blue) : QColor(Qt::red);
        Append(window.controls,
               CentredFormula(terms[k - 1], SlotLeft((k - 1) % 4), SlotTop((k - 1) / 4) + textTop,
                              kSlotWidth, 60 + k, 62, colour));
    }
    // Keeps the tag and place it has in window 373, but stays hidden because the table is
    // complete.
    ControlDefinition makeUp =
        Button(970, "Make up table for me", 8, 330, 176, w383::C970_8_MakeuptableformClick);
    makeUp.visible = false;
    Append(window.controls,
           {PageLabel(3), BackButton(w383::C980_9_BackClick), makeUp, NextButton()});
    return window;
}

}  // namespace tvl
