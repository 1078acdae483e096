// Window 402, where the two coefficients come from and their other names.
#include "forms/dialog_controls.h"
#include "forms/sharing_tutorial_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

const FontSpec kDefinitionFont{"MS Sans Serif", 13, true};

ControlDefinition Heading(int tag, int top) {
    ControlDefinition heading = Label(tag, 16, top, 460, 18, "", kDefinitionFont);
    heading.fontColor = QColor(0, 0, 128);
    return heading;
}

}  // namespace

// The window is 500 x 327 pixels with its frame.
WindowDefinition W402Definition() {
    WindowDefinition window;
    window.id = win::Definitions;
    window.caption = "W402";
    window.clientWidth = 492;
    window.clientHeight = 297;
    window.controls = {
        Base(),
        Heading(41, 12),
        Memo(43, 16, 34, 460, 92),
        Heading(42, 136),
        Memo(44, 16, 158, 460, 92),
        Button(1000, "OK", 388, 260, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
