// Window 374, screen 4 of the homozygosity tutorial: the weighted table, its totals and algebra.
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

// Sets out a table of three rows and four columns, with the algebra for the AA total below it. Row
// places a line of the table, taking its columns from the same two arrays as the headings, so both
// stay aligned. All formulas are fixed text and nothing is calculated when the window opens. Back
// passes its sender on to DialogClick.
void w374::C980_8_BackClick(TComponent* sender) {
    DialogClick(sender);
}

namespace {

// Each left edge is the one before plus its width: 110 + 60 = 170, 170 + 130 = 300. Changing a
// width means moving every column after it.
constexpr int kColumnLefts[] = {110, 170, 300, 430};
constexpr int kColumnWidths[] = {60, 130, 130, 130};
constexpr int kRowTop = 80, kRowHeight = 28;

void Row(std::vector<ControlDefinition>& controls, int row, const char* head,
         std::initializer_list<const char*> entries) {
    const int top = kRowTop + row * kRowHeight;
    ControlDefinition label = TextAt(0, head, 16, top + 3, kHeadFont);
    // The head ends at 16 + 86 = 102, eight pixels short of the first column.
    label.width = kColumnLefts[0] - 24;
    label.alignment = TextAlignment::Right;
    controls.push_back(label);
    // The arrays are indexed without a check, so a row may hold at most four entries. An empty
    // entry still uses up its column; the total row relies on this to keep its sums under AA, Aa
    // and aa.
    int column = 0;
    for (const char* entry : entries) {
        Append(controls, CentredFormula(entry, kColumnLefts[column], top, kColumnWidths[column]));
        ++column;
    }
}

}  // namespace

WindowDefinition W374Definition() {
    WindowDefinition window;
    window.id = win::HomozygosityScreen4;
    window.caption = "W374";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    auto& controls = window.controls;
    controls = {Base(), TextLabel(41, 8, 2)};
    const char* heads[] = {"Probability", "AA", "Aa", "aa"};
    // "Probability" is wider than its 60 pixel column. It gets 20 more on each side, 90 to 190,
    // and so stays centred on 140.
    for (int column = 0; column < 4; ++column)
        controls.push_back(CentredText(0, heads[column], kColumnLefts[column] - (column ? 0 : 20),
                                       56, kColumnWidths[column] + (column ? 0 : 40), kHeadFont));
    Row(controls, 0, "Not inbred", {"1 - F", "p^2 × (1 - F)", "2pq × (1 - F)", "q^2 × (1 - F)"});
    Row(controls, 1, "Inbred", {"F", "p × F", "0 × F", "q × F"});
    // A frame one pixel high serves as the sum line. Its 390 pixels span the three frequency
    // columns, 170 to 560.
    controls.push_back(Frame(0, kColumnLefts[1], kRowTop + 2 * kRowHeight - 3, 390, 1));
    // The total's probability, 1, stays hidden: only the frequencies are summed here.
    Row(controls, 2, "Total", {"", "p^2 + Fpq", "2pq - 2Fpq", "q^2 + Fpq"});
    ControlDefinition one =
        CentredText(0, "1", kColumnLefts[0], kRowTop + 2 * kRowHeight, kColumnWidths[0]);
    one.visible = false;
    controls.push_back(one);

    controls.push_back(TextLabel(42, 184, 1));
    // The last step uses 1 - p = q. With p = 0.6, q = 0.4 and F = 0.5 the first line gives 0.18 +
    // 0.30 = 0.48, and the last 0.36 + 0.12 = 0.48.
    const char* steps[] = {"p^2 × (1 - F) + p × F", "= p^2 - Fp^2 + Fp", "= p^2 + Fp × (1 - p)",
                           "= p^2 + Fpq"};
    for (int k = 0; k < 4; ++k) Append(controls, Formula(steps[k], k ? 150 : 80, 214 + 30 * k));
    Append(controls, {PageLabel(4), BackButton(w374::C980_8_BackClick), NextButton()});
    return window;
}

}  // namespace tvl
