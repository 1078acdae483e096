// Window 371, screen 1 of the homozygosity tutorial: identity by descent implies homozygosity.
#include "forms/homozygosity_pictures.h"
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

namespace {

// "from" [arrow picture] "to", the arrow's picture centred on the window.
void Implication(std::vector<ControlDefinition>& controls, int picture, int top,
                 const std::string& from, const std::string& to) {
    // Everything is placed from the middle line. The arrow reaches 20 pixels to either side and
    // the texts begin 30 pixels away, which leaves a gap of 10 on both sides.
    const int middle = kScreenWidth / 2;
    ControlDefinition left = TextAt(0, from, middle - 30 - 160, top + 2, kHeadFont);
    // The box runs from 190 to 30 pixels left of the middle. Right alignment pushes a short text
    // against the arrow instead of leaving it at the far edge.
    left.width = 160;
    left.alignment = TextAlignment::Right;
    controls.push_back(left);
    controls.push_back(Picture(picture, middle - 20, top - 2, 40, 24));
    controls.push_back(TextAt(0, to, middle + 30, top + 2, kHeadFont));
}

}  // namespace

WindowDefinition W371Definition() {
    WindowDefinition window;
    window.id = win::HomozygosityScreen1;
    window.caption = "W371";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    // This assignment replaces the whole list, so it must come before Implication, which appends
    // to it.
    window.controls = {Base(), TextLabel(41, 20, 2)};
    Implication(window.controls, 51, 66, "Identity-by-descent", "Homozygosity");
    window.controls.push_back(TextLabel(42, 112, 2));
    Implication(window.controls, 52, 158, "Homozygosity", "Identity-by-descent");
    Append(window.controls,
           {TextLabel(43, 208, 2), TextLabel(44, 252, 2), PageLabel(1),
            Button(990, "Cancel", 8, kButtonTop, 72, nullptr, ButtonKind::Cancel), NextButton()});
    // The pictures 51 and 52 get no content in the definition; their drawing is left to this
    // creation step.
    window.onCreate = DrawImplicationArrows;
    return window;
}

}  // namespace tvl
