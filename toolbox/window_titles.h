// Window titles by window id, and the two entry lists of the pedigree chooser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "toolbox/indexed_array.h"
#include "toolbox/string_table.h"

namespace tvl {

inline constexpr int kTitleSlots = 25;
inline constexpr int kUsedTitleSlots = 21;
inline constexpr std::size_t kWindowTitleLength = 40;

// Slot k: the window id TitleIds[k] takes the title WindowTitles[k]; slots 22..25 stay unused.
extern Array1<std::int32_t, kTitleSlots> TitleIds;
extern Array1<std::string, kTitleSlots> WindowTitles;

void InitWindowTitles();

// The title of the first used slot that holds windowId; the empty title when none does.
std::string WindowTitleOf(std::int32_t windowId);

// ---- the pedigree chooser ----

// Entries 1..6; the entry number is the choice the chooser reports.
inline constexpr int kPedigreeChoiceCount = 6;
using PedigreeChoiceList = Array1<std::string, kPedigreeChoiceCount>;

inline constexpr std::int32_t kSimulationChoicesGroup = 299;
inline constexpr std::int32_t kCalculationChoicesGroup = 300;

extern PedigreeChoiceList SimPedigreeChoices;
extern PedigreeChoiceList CalcPedigreeChoices;

// Item index of string list group as a chooser entry: "-", the separator row, becomes empty.
std::string ChooserEntryText(std::int32_t group, std::int32_t index,
                             StringTable table = ProgramStringTable());

// Items 1..6 of a chooser's string list as its entries.
PedigreeChoiceList ReadPedigreeChoices(std::int32_t group,
                                       StringTable table = ProgramStringTable());

// SimPedigreeChoices from list 299 and CalcPedigreeChoices from list 300.
void InitPedigreeChoices();

}  // namespace tvl
