// Window 250, the colour window: twelve colour swatches, the way back to the start colours.
#include "forms/w250.h"

#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// The swatches are drawn in the window's client coordinates (two columns of six from
// (10, 35) to (280, 115)); the image holds them with the text above each row.
ControlDefinition Swatches() {
    ControlDefinition image = Picture(60, 10, 26, 280, 96);
    image.onClick = w250::C4_LabelClick;
    return image;
}

// Red frame around the swatch being edited; moved over it while the colour dialog is open.
ControlDefinition SwatchFrame() {
    ControlDefinition frame;
    frame.kind = ComponentClass::Shape;
    frame.tag = 40;
    frame.left = 18;
    frame.top = 30;
    frame.width = 125;
    frame.height = 15;
    frame.visible = false;
    frame.penColor = Qt::red;
    frame.brushColor = QColor();
    frame.mayOverlap = {60};
    return frame;
}

ControlDefinition RevertBox() {
    ControlDefinition box;
    box.kind = ComponentClass::CheckBox;
    box.tag = 30;
    box.left = 10;
    box.top = 128;
    box.width = 280;
    box.height = 20;
    box.font = kTextFont;
    return box;
}

}  // namespace

WindowDefinition W250Definition() {
    WindowDefinition window;
    window.id = win::Colours;
    window.caption = "W250";
    window.clientWidth = 300;
    window.clientHeight = 194;
    window.controls = {
        Base(),
        Label(22, 10, 6, 280, 18),
        Swatches(),
        SwatchFrame(),
        RevertBox(),
        Button(1000, "OK", 106, 156, 88, nullptr, ButtonKind::OK),
        Button(990, "Cancel", 202, 156, 88, nullptr, ButtonKind::Cancel),
    };
    return window;
}

}  // namespace tvl
