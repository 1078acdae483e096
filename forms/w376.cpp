// Window 376, screen 6 of the homozygosity tutorial: the chart of deleterious recessives.
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"
#include "tutorials/homozygosity_tutorial.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

void w376::BitBtn1Click(TComponent* sender) {
    ToolboxGlobals.ItemHit = sender->tag();
    DrawRecessiveBars();
}
void w376::Button1Click(TComponent* sender) {
    DialogClick(sender);
}
void w376::C980_4_BackClick(TComponent* sender) {
    DialogClick(sender);
}

namespace {

constexpr int kChartLeft = 156, kChartTop = 222, kChartWidth = 252, kChartHeight = 136;
// Each column is centred over its bar: bar 1 at 20..60 of the chart, bar 2 at width-60..-20.
constexpr int kColumnWidth = 160;
constexpr int kGeneralCentre = kChartLeft + 40;
constexpr int kCousinCentre = kChartLeft + kChartWidth - 40;

// Enter tries the frequency: the button is of the OK kind but does not end the run.
void KeepTryButtonOpen(TForm* window) {
    for (int i = 0; i < window->componentCount(); ++i)
        if (auto* button = qobject_cast<TButton*>(window->component(i));
            button && button->tag() == 950)
            button->setModalResult(0);
}

}  // namespace

WindowDefinition W376Definition() {
    WindowDefinition window;
    window.id = win::HomozygosityScreen6;
    window.caption = "W376";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    auto& controls = window.controls;
    controls = {Base(), Label(41, 16, 8, 532, 24, "", kHeadingFont), TextLabel(42, 38, 2),
                TextLabel(43, 74, 3)};
    const int generalLeft = kGeneralCentre - kColumnWidth / 2;
    const int cousinLeft = kCousinCentre - kColumnWidth / 2;
    Append(controls,
           {TextAt(0, "Frequency of", 16, 152, kHeadFont), TextAt(0, "aa", 48, 170, kFormulaFont),
            CentredText(0, "General population", generalLeft, 132, kColumnWidth, kHeadFont),
            CentredText(0, "First cousin matings", cousinLeft, 132, kColumnWidth, kHeadFont)});
    Append(controls, CentredFormula("q^2", generalLeft, 156, kColumnWidth));
    Append(controls, CentredFormula("q^2 + pq/16", cousinLeft, 156, kColumnWidth));
    ControlDefinition entry;
    entry.kind = ComponentClass::Edit;
    entry.tag = 60;
    entry.left = kGeneralCentre - 40;
    entry.top = 186;
    entry.width = 80;
    entry.height = 24;
    entry.readOnly = false;
    entry.font = kTextFont;
    Append(controls,
           {entry,
            Button(950, "Try frequency", kCousinCentre - 55, 184, 110, w376::BitBtn1Click,
                   ButtonKind::OK),
            Picture(70, kChartLeft, kChartTop, kChartWidth, kChartHeight), PageLabel(6),
            BackButton(w376::C980_4_BackClick),
            // Not where screen 5 had its Next, so that a double click there does not finish.
            Button(1000, "Finish", kScreenWidth - 160, kButtonTop, 72, w376::Button1Click)});
    window.onCreate = KeepTryButtonOpen;
    return window;
}

}  // namespace tvl
