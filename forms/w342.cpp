// Window 342, the simulation answer window: the observed and the expected fraction, their
// marks and the computer's answers in red, the verdicts and the buttons.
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

// Two columns, the observed fraction on the left and the expected one on the right, so the
// window stays low and leaves the pedigree in sight.
constexpr int kWidth = 620, kMargin = 16, kColumnWidth = 284, kRight = kMargin + kColumnWidth + 20;
constexpr int kEntryWidth = 56, kDenOffset = 74, kMarkOffset = 150;
constexpr int kEntryTop = 60, kRedTop = 88, kMessageTop = 112, kButtonTop = 196;
constexpr int kGreen = 341, kRed = 205;
const QColor kRedText(255, 0, 0);
const FontSpec kAnswerFont{"MS Sans Serif", 13, true};

ControlDefinition Entry(int tag, int left) {
    ControlDefinition edit;
    edit.kind = ComponentClass::Edit;
    edit.tag = tag;
    edit.left = left;
    edit.top = kEntryTop;
    edit.width = kEntryWidth;
    edit.height = 24;
    edit.font = kTextFont;
    edit.readOnly = false;
    edit.caption = "0";
    return edit;
}

ControlDefinition Slash(int tag, int column) {
    ControlDefinition label =
        Label(tag, column + kEntryWidth + 4, kEntryTop + 3, 12, 18, "/", kAnswerFont);
    label.alignment = TextAlignment::Center;
    return label;
}

// The computer's numerator or denominator, in red under the student's.
ControlDefinition RedNumber(int tag, int left) {
    ControlDefinition label = Label(tag, left, kRedTop, kEntryWidth, 18, "", kAnswerFont);
    label.fontColor = kRedText;
    label.alignment = TextAlignment::Center;
    label.visible = false;
    return label;
}

ControlDefinition Mark(int tag, int column, int other) {
    ControlDefinition mark = Picture(tag, column + kMarkOffset, kEntryTop, 24, 24);
    mark.visible = false;
    mark.mayOverlap = {other};
    return mark;
}

ControlDefinition TextLabel(int tag, int column, int top, int height, bool visible) {
    ControlDefinition label = Label(tag, column, top, kColumnWidth, height);
    label.wordWrap = true;
    label.visible = visible;
    return label;
}

// A tick for a right fraction, a cross for a wrong one.
void DrawMark(int tag, bool right) {
    BeginFormItemPicture(win::Answer, tag);
    const Rect r = ToolboxGlobals.ItemRect;
    PenSize(3, 3);
    ForeColor(right ? kGreen : kRed);
    if (right) {
        MoveTo(r.left + 4, r.top + 13);
        LineTo(r.left + 9, r.top + 19);
        LineTo(r.left + 19, r.top + 5);
    } else {
        MoveTo(r.left + 5, r.top + 5);
        LineTo(r.left + 18, r.top + 18);
        MoveTo(r.left + 5, r.top + 18);
        LineTo(r.left + 18, r.top + 5);
    }
    PenSize(1, 1);
    ForeColor(33);
    EndFormItemPicture(win::Answer, tag, false);
}

void DrawMarks(TForm*) {
    DrawMark(61, true);
    DrawMark(62, false);
    DrawMark(63, true);
    DrawMark(64, false);
}

}  // namespace

WindowDefinition W342Definition() {
    WindowDefinition window;
    window.id = win::Answer;
    window.caption = "W342";
    window.clientWidth = kWidth;
    window.clientHeight = kButtonTop + kButtonHeight + 12;
    // The window goes with "Next" or with the end of the study, never on its own.
    window.closeBox = false;

    ControlDefinition query =
        Label(79, kRight + kDenOffset + kEntryWidth + 4, kEntryTop + 3, 12, 18, "?", kAnswerFont);
    query.fontColor = kRedText;
    query.visible = false;

    window.controls = {
        Base(),
        TextLabel(41, kMargin, 10, 44, true),
        Entry(51, kMargin),
        Slash(55, kMargin),
        Entry(52, kMargin + kDenOffset),
        Mark(61, kMargin, 62),
        Mark(62, kMargin, 61),
        RedNumber(71, kMargin),
        RedNumber(72, kMargin + kDenOffset),
        TextLabel(73, kMargin, kMessageTop, 72, false),
        TextLabel(42, kRight, 10, 44, true),
        Entry(53, kRight),
        Slash(56, kRight),
        Entry(54, kRight + kDenOffset),
        query,
        Mark(63, kRight, 64),
        Mark(64, kRight, 63),
        RedNumber(74, kRight),
        RedNumber(75, kRight + kDenOffset),
        TextLabel(76, kRight, kMessageTop, 72, false),
        Button(900, "?", kMargin, kButtonTop, 32, w342::C10_Click),
    };
    ControlDefinition showAll =
        Button(880, "Show identicals", 60, kButtonTop, 124, w342::C11_ShowallClick);
    showAll.visible = false;
    ControlDefinition showAnswer =
        Button(972, "Show answer", kRight + 64, kButtonTop, 104, w342::C22_ShowanswerClick);
    showAnswer.visible = false;
    window.controls.push_back(showAll);
    window.controls.push_back(showAnswer);
    window.controls.push_back(
        Button(970, "Done", kWidth - kMargin - 88, kButtonTop, 88, w342::C9_NextClick));
    window.onCreate = DrawMarks;
    return window;
}

}  // namespace tvl
