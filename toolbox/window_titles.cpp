// Window titles by window id, and the two entry lists of the pedigree chooser.
#include "toolbox/window_titles.h"

namespace tvl {

// Parallel arrays, filled by InitWindowTitles: an id and its title must stay in the same slot.
Array1<std::int32_t, kTitleSlots> TitleIds;
Array1<std::string, kTitleSlots> WindowTitles;
PedigreeChoiceList SimPedigreeChoices;
PedigreeChoiceList CalcPedigreeChoices;

namespace {

struct TitleSlot {
    std::int32_t windowId;
    const char* title;
};

constexpr const char* kTutorialTitle = "Identity-by-descent and homozygosity";

// Window 310 stands twice; the lookup takes the first.
constexpr TitleSlot kTitles[kUsedTitleSlots] = {
    {240, "Welcome"},
    {205, "Simulation and Calculation"},
    {300, "Choose pedigree"},
    {310, "Information"},
    {230, "Program description"},
    {260, "Representing pedigrees"},
    {371, kTutorialTitle},
    {372, kTutorialTitle},
    {373, kTutorialTitle},
    {374, kTutorialTitle},
    {375, kTutorialTitle},
    {376, kTutorialTitle},
    {401, "Measuring gene sharing"},
    {330, "Guide through relationships"},
    {310, "Information"},
    {210, "Instructions"},
    {329, "Guide through relationships"},
    {342, "Input answers"},
    {332, "Information"},
    {211, "Pedigree template"},
    {220, "Path list"},
};

}  // namespace

// Slots count from 1 and kTitles from 0, so slot 1 takes kTitles[0], window 240 with "Welcome".
// Clearing first leaves the slots past kUsedTitleSlots with id 0 and no title; longer titles are
// cut to kWindowTitleLength characters.
void InitWindowTitles() {
    TitleIds.fill(0);
    WindowTitles.fill("");
    for (int k = 1; k <= kUsedTitleSlots; ++k) {
        TitleIds[k] = kTitles[k - 1].windowId;
        WindowTitles[k] = std::string(kTitles[k - 1].title).substr(0, kWindowTitleLength);
    }
}

// The search stops at the last used slot, so id 0 does not match the cleared slots behind it.
// OpenWindow takes an empty result as the sign to use the program's title.
std::string WindowTitleOf(std::int32_t windowId) {
    for (int k = 1; k <= kUsedTitleSlots; ++k) {
        if (TitleIds[k] == windowId) return WindowTitles[k];
    }
    return "";
}

// Only an item that is exactly "-" is blanked; a text that merely contains a hyphen stays whole.
std::string ChooserEntryText(std::int32_t group, std::int32_t index, StringTable table) {
    std::string text = GetIndString(group, index, table);
    return text == "-" ? "" : text;
}

// The entry number is also the item number in the list, so reordering the strings changes what
// each reported choice stands for.
PedigreeChoiceList ReadPedigreeChoices(std::int32_t group, StringTable table) {
    PedigreeChoiceList choices;
    for (int k = 1; k <= kPedigreeChoiceCount; ++k) choices[k] = ChooserEntryText(group, k, table);
    return choices;
}

void InitPedigreeChoices() {
    SimPedigreeChoices = ReadPedigreeChoices(kSimulationChoicesGroup);
    CalcPedigreeChoices = ReadPedigreeChoices(kCalculationChoicesGroup);
}

}  // namespace tvl
