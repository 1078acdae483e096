// Window 260, representing pedigrees: conventional and genetical.
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Prepares a two-column comparison under a shared heading and memo, with no creation hook and no
// texts apart from the OK caption.
WindowDefinition W260Definition() {
    WindowDefinition window;
    window.id = win::RepresentingPedigrees;
    window.caption = "W260";
    window.clientWidth = 600;
    window.clientHeight = 500;
    // Either heading has the same left edge and width as the picture below it, 20 and 310 with 270
    // pixels, so centring the text also centres it over its picture.
    ControlDefinition conventional = Label(42, 20, 226, 270, 20, "", kHeadingFont);
    conventional.alignment = TextAlignment::Center;
    ControlDefinition genetical = Label(43, 310, 226, 270, 20, "", kHeadingFont);
    genetical.alignment = TextAlignment::Center;
    window.controls = {
        Base(),
        Label(41, 20, 8, 560, 22, "", kHeadingFont),
        Memo(60, 20, 36, 560, 180),
        conventional,
        genetical,
        Picture(61, 20, 252, 270, 190),
        Picture(62, 310, 252, 270, 190),
        Button(1000, "OK", 492, 456, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
