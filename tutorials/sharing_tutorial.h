// The tutorial on measuring gene sharing.
#pragma once

#include <cstdint>

namespace tvl {

// Runs the tutorial from page 1..6 until it ends, then marks it seen. Page 1 starts at the
// overview that comes before the numbered example view.
void ShowSharingTutorial(std::int32_t page);
// Shows the page buttons of a page (0 the overview, 1..6 the numbered pages) and its number.
void ShowTutorialButtons(std::int32_t page);
// Runs window 401 modally; a "?" button shows the definitions window and runs 401 again.
// ItemHit holds the hit that ended the last run of 401.
void RunTutorialPage();

}  // namespace tvl
