// Window 311, the colour legend: the word "colours" with each letter in a founder's colour.
#include "forms/dialog_controls.h"
#include "forms/help_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// One letter of the word; the program moves letter i to 8 i + 79.
ControlDefinition Letter(int i) {
    ControlDefinition letter = Label(60 + i, 8 * i + 79, 15, 8, 20);
    letter.wordWrap = false;
    return letter;
}

}  // namespace

WindowDefinition W311Definition() {
    WindowDefinition window;
    window.id = win::ColourLegend;
    window.caption = "W311";
    window.clientWidth = 440;
    window.clientHeight = 264;
    window.controls = {Base(), Memo(40, 16, 44, 408, 168), Label(60, 16, 15, 68, 20)};
    for (int i = 1; i <= 10; ++i) window.controls.push_back(Letter(i));
    window.controls.push_back(Button(1000, "OK", 336, 224, 88, nullptr, ButtonKind::OK));
    return window;
}

}  // namespace tvl
