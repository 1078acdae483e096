// Window 340, the coefficient window: one entry per power of 1/2, with its (1/2) picture and
// exponent, the instructions, the computer's answer and the buttons.
#include "app/window_handlers.h"
#include "forms/answer_windows.h"
#include "forms/dialog_controls.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// Builds a row of ten columns, one per power, and the answer line and buttons below it. Column k
// ties together an entry tagged 30 + k, a picture 40 + k and an exponent 50 + k, all stepped by
// kPitch, so the three helpers must keep the same step. The pictures are drawn by the creation
// hook, which finds them by those tags.
constexpr int kPowers = 10, kPitch = 60;
constexpr int kEntryTop = 175, kPictureTop = 210, kExponentTop = 205;
// The width follows from the columns: a margin of 27, nine steps of 60, the last entry's 26 and a
// margin of 27 make 620.
constexpr int kClientWidth = 27 + kPitch * (kPowers - 1) + 26 + 27;
constexpr int kAnswerTop = 252, kButtonTop = 284;
const FontSpec kExponentFont{"MS Sans Serif", 11, false};
const FontSpec kAnswerFont{"MS Sans Serif", 13, true};
const QColor kRed(255, 0, 0);

// Powers count from 1, so k - 1 steps lead to the column: entry 3 has tag 33 and left edge 27 +
// 120 = 147.
ControlDefinition Entry(int k) {
    ControlDefinition edit;
    edit.kind = ComponentClass::Edit;
    edit.tag = 30 + k;
    edit.left = 27 + kPitch * (k - 1);
    edit.top = kEntryTop;
    edit.width = 26;
    edit.height = 24;
    edit.font = kTextFont;
    edit.readOnly = false;
    edit.caption = std::string(1, '0');  // a one-character literal trips a false -Wrestrict in GCC 12
    return edit;
}

ControlDefinition HalfPicture(int k) {
    return Picture(40 + k, 29 + kPitch * (k - 1), kPictureTop, 23, 31);
}

// The exponent stands raised at the picture's upper right. It starts 20 pixels after the picture's
// left edge, while the picture is 23 wide, so the two share a small corner and the overlap has to
// be declared.
ControlDefinition Exponent(int k) {
    ControlDefinition label = Label(50 + k, 49 + kPitch * (k - 1), kExponentTop, 15, 12,
                                    std::to_string(k), kExponentFont);
    label.wordWrap = false;
    label.mayOverlap = {40 + k};
    return label;
}

// Starts hidden and without text, on the line between the pictures and the buttons.
ControlDefinition RedLabel(int tag, int left, int width, TextAlignment alignment) {
    ControlDefinition label = Label(tag, left, kAnswerTop, width, 18, "", kAnswerFont);
    label.fontColor = kRed;
    label.wordWrap = false;
    label.alignment = alignment;
    label.visible = false;
    return label;
}

// "(1/2)": the fraction between brackets, on each picture.
void DrawHalf(int tag) {
    BeginFormItemPicture(win::Coefficient, tag);
    const Rect r = ToolboxGlobals.ItemRect;
    // The brackets are drawn at size 14 and the digits at 10, so the size has to be set again
    // before the digits. Offsets count from the item's corner and fit its 23 by 31 pixels.
    TextSize(14);
    MoveTo(r.left + 1, r.top + 24);
    DrawString("(");
    MoveTo(r.right - 6, r.top + 24);
    DrawString(")");
    TextSize(10);
    MoveTo(r.left + 9, r.top + 14);
    DrawString("1");
    MoveTo(r.left + 7, r.top + 16);
    LineTo(r.left + 15, r.top + 16);
    MoveTo(r.left + 9, r.top + 29);
    DrawString("2");
    EndFormItemPicture(win::Coefficient, tag, true);
}

void DrawHalfPictures(TForm*) {
    for (int k = 1; k <= kPowers; ++k) DrawHalf(40 + k);
}

}  // namespace

WindowDefinition W340Definition() {
    WindowDefinition window;
    window.id = win::Coefficient;
    window.caption = "W340";
    window.clientWidth = kClientWidth;
    window.clientHeight = kButtonTop + kButtonHeight + 12;
    window.closeBox = false;
    window.controls = {Base()};
    for (int k = 1; k <= kPowers; ++k) window.controls.push_back(Entry(k));
    for (int k = 1; k <= kPowers; ++k) window.controls.push_back(HalfPicture(k));
    for (int k = 1; k <= kPowers; ++k) window.controls.push_back(Exponent(k));

    ControlDefinition memo = Memo(71, 20, 12, kClientWidth - 40, 150);
    // The heading lies inside the memo's area, from 130 to 150 where the memo runs from 12 to 162,
    // so it starts hidden and names the memo in mayOverlap.
    ControlDefinition heading = Label(72, 20, 130, kClientWidth - 40, 20, "", kHeadingFont);
    heading.visible = false;
    heading.mayOverlap = {71};
    const int half = kClientWidth / 2;
    window.controls.push_back(memo);
    window.controls.push_back(heading);
    // The two labels meet near the middle: label 12 is right-aligned and ends at 330, label 11 is
    // left-aligned and starts at 338, so their texts read as one line.
    window.controls.push_back(RedLabel(12, 20, half, TextAlignment::Right));
    window.controls.push_back(RedLabel(11, half + 28, 100, TextAlignment::Left));

    const int gap = 16, width = 110;
    // The four buttons are placed from the right edge: 620 - 440 - 48 - 20 gives 112, and the last
    // button ends at 600. A fifth button would need the factors 4 and 3 changed.
    const int left = kClientWidth - 4 * width - 3 * gap - 20;
    window.controls.push_back(
        Button(671, "Formula", left, kButtonTop, width, w340::C31_FormulaClick));
    ControlDefinition showPaths = Button(672, "Show paths", left + (width + gap), kButtonTop, width,
                                         w340::C32_ShowpathsClick);
    // The hidden button keeps its slot, so the others do not move when it appears.
    showPaths.visible = false;
    window.controls.push_back(showPaths);
    window.controls.push_back(Button(673, "Hide window", left + 2 * (width + gap), kButtonTop,
                                     width, w340::C33_HidewindowClick));
    window.controls.push_back(
        Button(674, "Done", left + 3 * (width + gap), kButtonTop, width, w340::C34_DoneClick,
               ButtonKind::Default));
    window.onCreate = DrawHalfPictures;
    return window;
}

}  // namespace tvl
