// The tutorial on identity by descent and homozygosity.
#pragma once

#include <cstdint>

namespace tvl {

// Runs the whole tutorial and returns when it ends.
void RunHomozygosityTutorial();

// Screen 3 (window 373): drags the pressed term (ItemHit 61..68) into a slot or back to the
// tray, or makes up the whole table (ItemHit 970).
void DropTableTerm();

// Screen 5 (window 375): judges the radio button pressed (ItemHit 43..45); one try a visit.
void CheckHomozygoteAnswer();

// Screen 6 (window 376): draws the chart for the frequency typed (ItemHit 950).
void DrawRecessiveBars();

}  // namespace tvl
