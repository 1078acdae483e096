// Window 314, the help of the pedigree editor, with "More" notes on removing things.
#include "app/modes_help.h"
#include "forms/dialog_controls.h"
#include "forms/editor_windows.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// The note behind a "More" button opens over this window, which stays open.
void MoreClick(TComponent* sender) {
    ToolboxGlobals.ItemHit = sender->tag();
    ShowEditorNote();
}

// A help line whose caption is item value of string list 314.
ControlDefinition HelpLine(int tag, int value, int top, int width, int height) {
    ControlDefinition label = Label(tag, 16, top, width, height);
    label.resID = 314;
    label.value = value;
    label.wordWrap = true;
    return label;
}

}  // namespace

WindowDefinition W314Definition() {
    WindowDefinition window;
    window.id = win::EditorHelp;
    window.caption = "W314";
    window.clientWidth = 460;
    window.clientHeight = 370;
    ControlDefinition heading = HelpLine(40, 7, 12, 428, 22);
    heading.font = kHeadingFont;
    window.controls = {
        Base(),
        heading,
        HelpLine(41, 1, 44, 428, 36),
        HelpLine(41, 2, 86, 428, 36),
        HelpLine(41, 3, 128, 428, 54),
        HelpLine(41, 4, 188, 428, 54),
        HelpLine(41, 5, 252, 320, 28),
        HelpLine(41, 6, 288, 320, 28),
        Button(61, "More", 356, 248, 88, MoreClick),
        Button(62, "More", 356, 284, 88, MoreClick),
        Button(1000, "OK", 356, 330, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
