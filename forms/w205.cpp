// Window 205, the choice of the starting mode.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "forms/startup_pictures.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Describes two picture rows, with a heading and a text to the right of either picture, above a
// line of buttons. DrawModePictures is hooked to creation, and the labels carry no caption here.
WindowDefinition W205Definition() {
    WindowDefinition window;
    window.id = win::ModeChoice;
    window.caption = "W205";
    window.clientWidth = 600;
    window.clientHeight = 420;
    // These two are built before the list because they need settings that are not passed to Label
    // or Button. Both start hidden, and their places stay free: label 47 begins at 300, below
    // picture 62, which ends at 288.
    ControlDefinition choice = Label(47, 20, 300, 560, 36);
    choice.visible = false;
    choice.fontColor = Qt::red;
    ControlDefinition toggle =
        Button(950, "Calculation mode", 20, 372, 140, w205::C950_CalculationmodeClick);
    toggle.visible = false;
    window.controls = {
        Base(),
        Label(41, 20, 16, 560, 20),
        Picture(61, 20, 48, 136, 116),
        Label(42, 176, 56, 404, 22, "", kHeadingFont),
        Label(43, 176, 82, 404, 64),
        Picture(62, 20, 172, 136, 116),
        Label(44, 176, 180, 404, 22, "", kHeadingFont),
        Label(45, 176, 206, 404, 64),
        choice,
        toggle,
        BitButton(980, "Back", 400, 372, 88, w205::C980_BackClick),
        Button(1000, "OK", 496, 372, 88, nullptr, ButtonKind::OK),
    };
    window.onCreate = DrawModePictures;
    return window;
}

}  // namespace tvl
