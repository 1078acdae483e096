// Window 372, screen 2 of the homozygosity tutorial: allele and genotype frequencies.
#include "forms/homozygosity_windows.h"
#include "forms/tutorial_layout.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;
using namespace tutorial;

// Lays out two centred tables, one of allele and one of genotype frequencies, with text labels
// between them. W372Definition calls FrequencyTable once for each table; every call appends its
// frames, heads and formulas to the window's list under its own range of tags. Back passes its
// sender on to DialogClick.
void w372::C980_32_BackClick(TComponent* sender) {
    DialogClick(sender);
}

namespace {

constexpr int kHeadWidth = 100, kCellWidth = 70, kRowHeight = 26;

// A table of two rows: heads at head tags, then one column per entry with the entry's text
// on top and its frequency below; cell tags count up from firstTag.
void FrequencyTable(std::vector<ControlDefinition>& controls, int top, int headTag,
                    std::initializer_list<std::pair<const char*, const char*>> columns,
                    int firstTag) {
    // The width follows the number of entries, 240 pixels for two columns and 310 for three, and
    // the table is centred from it.
    const int width = kHeadWidth + kCellWidth * static_cast<int>(columns.size());
    const int left = (kScreenWidth - width) / 2;
    const int textTop = (kRowHeight - DefinitionLineHeight(kFormulaFont)) / 2;
    for (int row = 0; row < 2; ++row) {
        const int y = top + row * kRowHeight;
        // Frames are one pixel larger than the cell, so neighbours share a border line instead of
        // showing a double one.
        controls.push_back(Frame(0, left, y, kHeadWidth + 1, kRowHeight + 1));
        ControlDefinition head = TextAt(headTag + row, "", left + 6, y + 6, kHeadFont);
        head.width = kHeadWidth - 8;
        controls.push_back(head);
    }
    // Each column uses three tags: one for the entry, then two for the frequency and its exponent.
    // From 63, column A takes 63, 64 and 65, and column a takes 66 to 68. That stays below 71,
    // where the heads of the second table begin; a third column here would run into them.
    int tag = firstTag, x = left + kHeadWidth;
    for (auto [entry, frequency] : columns) {
        controls.push_back(Frame(0, x, top, kCellWidth + 1, kRowHeight + 1));
        controls.push_back(Frame(0, x, top + kRowHeight, kCellWidth + 1, kRowHeight + 1));
        // The entry passes the same tag twice because it has no exponent to tell apart.
        Append(controls, CentredFormula(entry, x, top + textTop, kCellWidth, tag, tag));
        ++tag;
        Append(controls,
               CentredFormula(frequency, x, top + kRowHeight + textTop, kCellWidth, tag, tag + 1));
        tag += 2;
        x += kCellWidth;
    }
}

}  // namespace

WindowDefinition W372Definition() {
    WindowDefinition window;
    window.id = win::HomozygosityScreen2;
    window.caption = "W372";
    window.clientWidth = kScreenWidth;
    window.clientHeight = kScreenHeight;
    window.controls = {Base(), TextLabel(41, 20, 1), TextLabel(42, 44, 1)};
    FrequencyTable(window.controls, 72, 61, {{"A", "p"}, {"a", "q"}}, 63);
    window.controls.push_back(TextLabel(43, 142, 2));
    FrequencyTable(window.controls, 184, 71, {{"AA", "p^2"}, {"Aa", "2pq"}, {"aa", "q^2"}}, 73);
    Append(window.controls, {TextLabel(44, 254, 2), PageLabel(2),
                             BackButton(w372::C980_32_BackClick), NextButton()});
    return window;
}

}  // namespace tvl
