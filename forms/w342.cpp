// Window 342, the simulation answer window: the observed and the expected fraction, their
// marks and the computer's answers in red, the verdicts and the buttons.
#include "app/window_handlers.h"
#include "forms/answer_windows.h"
#include "forms/dialog_controls.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

using namespace dialog;

namespace {

constexpr int kWidth = 440, kMargin = 16, kTextWidth = kWidth - 2 * kMargin;
constexpr int kNumLeft = kMargin, kDenLeft = 90, kEntryWidth = 56, kMarkLeft = 166;
constexpr int kObservedTop = 50, kExpectedTop = 192, kButtonTop = 288;
constexpr int kGreen = 341, kRed = 205;
const QColor kRedText(255, 0, 0);
const FontSpec kAnswerFont{"MS Sans Serif", 13, true};

ControlDefinition Entry(int tag, int left, int top) {
    ControlDefinition edit;
    edit.kind = ComponentClass::Edit;
    edit.tag = tag;
    edit.left = left;
    edit.top = top;
    edit.width = kEntryWidth;
    edit.height = 24;
    edit.font = kTextFont;
    edit.readOnly = false;
    edit.caption = "0";
    return edit;
}

ControlDefinition Slash(int tag, int top) {
    ControlDefinition label = Label(tag, kNumLeft + kEntryWidth + 4, top + 3, 12, 18, "/", kAnswerFont);
    label.alignment = TextAlignment::Center;
    return label;
}

// The computer's numerator or denominator, in red under the student's.
ControlDefinition RedNumber(int tag, int left, int top) {
    ControlDefinition label = Label(tag, left, top, kEntryWidth, 18, "", kAnswerFont);
    label.fontColor = kRedText;
    label.alignment = TextAlignment::Center;
    label.visible = false;
    return label;
}

ControlDefinition Mark(int tag, int top, int other) {
    ControlDefinition mark = Picture(tag, kMarkLeft, top, 24, 24);
    mark.visible = false;
    mark.mayOverlap = {other};
    return mark;
}

ControlDefinition HiddenLabel(int tag, int top, int height) {
    ControlDefinition label = Label(tag, kMargin, top, kTextWidth, height);
    label.wordWrap = true;
    label.visible = false;
    return label;
}

// A tick for a right fraction, a cross for a wrong one.
void DrawMark(int tag, bool right) {
    BeginFormItemPicture(342, tag);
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
    EndFormItemPicture(342, tag, false);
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
    window.id = 342;
    window.caption = "W342";
    window.clientWidth = kWidth;
    window.clientHeight = kButtonTop + kButtonHeight + 12;
    // The window goes with "Next" or with the end of the study, never on its own.
    window.closeBox = false;

    ControlDefinition question = Label(41, kMargin, 10, kTextWidth, 34);
    question.wordWrap = true;
    ControlDefinition prompt = Label(42, kMargin, kExpectedTop - 40, kTextWidth, 34);
    prompt.wordWrap = true;
    ControlDefinition query = Label(79, kDenLeft + kEntryWidth + 4, kExpectedTop + 3, 12, 18, "?",
                                    kAnswerFont);
    query.fontColor = kRedText;
    query.visible = false;

    window.controls = {
        Base(),
        question,
        Entry(51, kNumLeft, kObservedTop),
        Slash(55, kObservedTop),
        Entry(52, kDenLeft, kObservedTop),
        Mark(61, kObservedTop, 62),
        Mark(62, kObservedTop, 61),
        RedNumber(71, kNumLeft, kObservedTop + 28),
        RedNumber(72, kDenLeft, kObservedTop + 28),
        HiddenLabel(73, kObservedTop + 52, 48),
        prompt,
        Entry(53, kNumLeft, kExpectedTop),
        Slash(56, kExpectedTop),
        Entry(54, kDenLeft, kExpectedTop),
        query,
        Mark(63, kExpectedTop, 64),
        Mark(64, kExpectedTop, 63),
        RedNumber(74, kNumLeft, kExpectedTop + 28),
        RedNumber(75, kDenLeft, kExpectedTop + 28),
        HiddenLabel(76, kExpectedTop + 50, 36),
        Button(900, "?", kMargin, kButtonTop, 32, w342::C10_Click),
    };
    ControlDefinition showAll =
        Button(880, "Show identicals", 60, kButtonTop, 124, w342::C11_ShowallClick);
    showAll.visible = false;
    ControlDefinition showAnswer =
        Button(972, "Show answer", 222, kButtonTop, 104, w342::C22_ShowanswerClick);
    showAnswer.visible = false;
    window.controls.push_back(showAll);
    window.controls.push_back(showAnswer);
    window.controls.push_back(Button(970, "Done", kWidth - kMargin - 88, kButtonTop, 88,
                                     w342::C9_NextClick));
    window.onCreate = DrawMarks;
    return window;
}

}  // namespace tvl
