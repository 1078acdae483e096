// Window 421, the information on simulation mode, calculation mode or measuring inbreeding.
#include "forms/dialog_controls.h"
#include "forms/notice_windows.h"
#include "forms/startup_pictures.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// The four pictures share one place; the program shows one of them at a time.
ControlDefinition SharedPicture(int tag) {
    ControlDefinition picture = Picture(tag, 20, 56, 136, 116);
    picture.mayOverlap = {51, 52, 54, 55};
    return picture;
}

}  // namespace

WindowDefinition W421Definition() {
    WindowDefinition window;
    window.id = win::Information;
    window.caption = "W421";
    window.clientWidth = 600;
    window.clientHeight = 400;
    ControlDefinition formula = Label(64, 20, 184, 136, 20, "F   =   4 / 32", kHeadingFont);
    formula.visible = false;
    ControlDefinition haploDiploidy = SharedPicture(55);
    haploDiploidy.visible = false;
    window.controls = {
        Base(),
        Label(41, 20, 16, 560, 26, "", kTitleFont),
        SharedPicture(51),
        SharedPicture(52),
        SharedPicture(54),
        haploDiploidy,
        formula,
        Memo(40, 176, 56, 404, 284),
        Button(990, "Cancel", 396, 356, 88, nullptr, ButtonKind::Cancel),
        Button(1000, "OK", 492, 356, 88, nullptr, ButtonKind::OK),
    };
    window.onCreate = DrawInformationPictures;
    return window;
}

}  // namespace tvl
