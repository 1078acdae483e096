// Window 210, the study bar: the prompt of a running study, a coefficient value and the study
// buttons.
#include "forms/dialog_controls.h"
#include "forms/study_windows.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W210Definition() {
    WindowDefinition window;
    window.id = win::StudyBar;
    window.caption = "W210";
    window.clientWidth = 300;
    window.clientHeight = 160;
    // The study ends through its own command, never by closing its bar.
    window.closeBox = false;
    ControlDefinition prompt = Label(50, 8, 6, 284, 66);
    prompt.wordWrap = true;
    ControlDefinition value = Label(41, 8, 72, 140, 18, "", kHeadingFont);
    value.visible = false;
    window.controls = {
        Base(),
        prompt,
        value,
        Button(650, "Done", 8, 94, 70, CommandClick),
        Button(651, "Clue", 84, 94, 70, CommandClick),
        Button(652, "Next", 160, 94, 60, CommandClick),
        Button(654, "Next", 226, 94, 66, CommandClick),
        Button(653, "Answer window", 8, 126, 104, CommandClick),
        Button(675, "Try again", 116, 126, 76, CommandClick),
        Button(676, "Show answers", 196, 126, 96, CommandClick),
    };
    return window;
}

}  // namespace tvl
