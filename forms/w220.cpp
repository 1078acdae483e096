// Window 220, the path list: a header and row 1 (number, pathway, ancestor mark), copied at
// run time into rows 2..30.
#include "app/window_handlers.h"
#include "forms/answer_windows.h"
#include "forms/dialog_controls.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// Rows are written two characters per position in a fixed-pitch font, each character 7 pixels,
// so that every position takes 14 pixels: the letters stand apart, the header's letters and
// dots stand over the rows' columns, and an ancestor mark at 14 pixels a position frames its
// letter.
const FontSpec kRowFont{"Courier New", 12, false, 7};
const FontSpec kNumberFont{"MS Sans Serif", 11, false};
// Wide enough for the longest pathway, fifteen positions, and a count of terms after it.
constexpr int kRowWidth = 14 * 17, kRowHeight = 12, kRowLeft = 33;
constexpr int kRows = 30, kFirstRowTop = 18, kRowPitch = 12;
constexpr int kButtonTop = kFirstRowTop + kRows * kRowPitch + 8;

ControlDefinition RowLabel(int tag, int left, int top, int width, const std::string& caption,
                           const FontSpec& font = kRowFont) {
    ControlDefinition label = Label(tag, left, top, width, kRowHeight, caption, font);
    label.wordWrap = false;
    return label;
}

ControlDefinition AncestorMark() {
    ControlDefinition mark;
    mark.kind = ComponentClass::Shape;
    mark.tag = 101;
    mark.left = kRowLeft - 2;
    mark.top = kFirstRowTop + 2;
    mark.width = mark.height = 11;
    mark.visible = false;
    mark.penColor = QColor(0, 160, 0);
    mark.brushColor = QColor();  // clear inside, the letter shows through
    mark.copiesTakeMouseDown = true;
    mark.mayOverlap = {41};
    mark.onMouseDown = w220::Shape1MouseDown;
    return mark;
}

}  // namespace

WindowDefinition W220Definition() {
    WindowDefinition window;
    window.id = win::PathList;
    window.caption = "W220";
    window.clientWidth = kRowLeft + kRowWidth + 8;
    window.clientHeight = kButtonTop + kButtonHeight + 8;
    window.font = kNumberFont;
    window.closeBox = false;

    ControlDefinition header = RowLabel(40, kRowLeft, 2, kRowWidth, "");
    header.visible = false;
    ControlDefinition number = RowLabel(1, 2, kFirstRowTop, 15, " 1.", kNumberFont);
    number.alignment = TextAlignment::Right;
    number.visible = false;
    number.onClick = w220::labelp1Click;
    ControlDefinition pathway = RowLabel(41, kRowLeft, kFirstRowTop, kRowWidth, "");
    pathway.visible = false;
    pathway.onClick = w220::labelp2Click;
    pathway.onMouseDown = w220::labelp2MouseDown;

    window.controls = {
        Base(),
        header,
        number,
        pathway,
        AncestorMark(),
        Button(631, "Explain path list", (window.clientWidth - 130) / 2, kButtonTop, 130,
               w220::C92_ExplainpathlistClick),
    };
    return window;
}

}  // namespace tvl
