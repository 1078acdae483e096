// The pedigree's two notices: the limits of a large pedigree and the mode information.
#pragma once

namespace tvl {

// Tells why a pedigree of status 4 or 5 cannot be used fully (window 399) and
// sets the study menu items and main buttons for it; nothing for other statuses.
void ReportPedigreeLimits();

// Information window 421 for k = 1 simulation mode, 2 calculation mode,
// 4 measuring inbreeding.
void ShowModeInformation(int k);

}  // namespace tvl
