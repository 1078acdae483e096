// Window 375, screen 5 of the homozygosity tutorial: what inbreeding does to homozygotes.
#include "forms/homozygosity_pictures.h"
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"
#include "tutorials/homozygosity_tutorial.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

namespace {

// Shows the three genotype frequencies and offers three radio buttons as answers. Each radio's
// click handler goes through Choose, which stores the sender's tag in ToolboxGlobals.ItemHit and
// then calls CheckHomozygoteAnswer, so the tag must be stored first. The arrow, the marks, their
// messages and Next are part of the window from the start but hidden.
void Choose(TComponent* sender) {
    ToolboxGlobals.ItemHit = sender->tag();
    CheckHomozygoteAnswer();
}

constexpr int kPanelTop = 128, kRadioGap = 30;

// Takes the control by value and returns the changed copy, so it can wrap an entry inside a list
// without altering the caller's variable.
ControlDefinition Hidden(ControlDefinition control) {
    control.visible = false;
    return control;
}

}  // namespace

void w375::C24_SelectClick(TComponent* sender) {
    Choose(sender);
}
void w375::C25_SelectClick(TComponent* sender) {
    Choose(sender);
}
void w375::C26_SelectClick(TComponent* sender) {
    Choose(sender);
}
void w375::C980_4_BackClick(TComponent* sender) {
    DialogClick(sender);
}

WindowDefinition W375Definition() {
    WindowDefinition window;
    window.id = win::HomozygosityScreen5;
    window.caption = "W375";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    auto& controls = window.controls;
    controls = {Base(), TextLabel(41, 8, 1)};
    const char* genotypes[] = {"AA", "Aa", "aa"};
    const char* frequencies[] = {"p^2 + Fpq", "2pq - 2Fpq", "q^2 + Fpq"};
    for (int k = 0; k < 3; ++k) {
        // The columns start at 57, 207 and 357, each 150 wide, so they meet without a gap.
        const int left = 57 + 150 * k;
        controls.push_back(CentredText(0, genotypes[k], left, 34, 150, kHeadFont));
        Append(controls, CentredFormula(frequencies[k], left, 56, 150));
    }
    controls.push_back(TextLabel(42, 90, 2));

    ControlDefinition panel;
    panel.kind = ComponentClass::Panel;
    panel.left = 70;
    panel.top = kPanelTop;
    panel.width = 440;
    panel.height = 3 * kRadioGap + 8;
    // The panel's raised edge is white at its top and left, where the window is white too: a
    // line round it gives the answer panel its whole border.
    controls.push_back(Frame(0, panel.left - 1, panel.top - 1, panel.width + 2, panel.height + 2));
    // Taken before the push, the size is the index the panel is about to get. The radios name
    // their container by this index, so nothing may be inserted ahead of the panel afterwards.
    const int panelAt = static_cast<int>(controls.size());
    controls.push_back(panel);
    // The order matters: entry k belongs to the radio with tag 43 + k.
    const NotifyHandler choices[] = {w375::C24_SelectClick, w375::C25_SelectClick,
                                     w375::C26_SelectClick};
    for (int k = 0; k < 3; ++k) {
        ControlDefinition radio;
        radio.kind = ComponentClass::RadioButton;
        radio.tag = 43 + k;
        // Positions of a radio count from the panel's corner, not the window's. Radio 44 has top
        // 36 and so appears at 164 in the window, the value answerTop holds.
        radio.left = 10;
        radio.top = 6 + kRadioGap * k;
        radio.width = 420;
        radio.height = 22;
        radio.container = panelAt;
        radio.font = kTextFont;
        radio.onClick = choices[k];
        controls.push_back(radio);
    }
    // The arrow points at the right answer, radio 44.
    const int answerTop = kPanelTop + 6 + kRadioGap;
    // Each text sits beside a mark on the same line: this one with picture 91 at 240, the message
    // with picture 92 at 272.
    ControlDefinition good = Label(90, 100, 240, 200, 20, "", kHeadingFont);
    ControlDefinition message = Label(93, 100, 272, 440, 20, "", kHeadingFont);
    // The arrow ends at 62, just left of the panel, and its 20 pixels are centred on the 22 of the
    // radio.
    Append(controls, {Hidden(Picture(94, 22, answerTop + 1, 40, 20)), Hidden(good),
                      Hidden(Picture(91, 72, 240, 20, 20)), Hidden(Picture(92, 72, 272, 20, 20)),
                      Hidden(message), PageLabel(5), BackButton(w375::C980_4_BackClick),
                      Hidden(NextButton())});
    window.onCreate = DrawAnswerMarks;
    return window;
}

}  // namespace tvl
