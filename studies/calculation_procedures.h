// The pathway finder and the coefficient terms as the program calls them, on SharedData.
#pragma once

namespace tvl {

void ClearPathwayTables();
void FindAncestorLines();
void FindDescentPathways();
// Ends the search at the first pathway past stopPast (cnumpaths is then stopPast + 1).
void FindDescentPathways(int stopPast);

// n: a computed pathway, 1..cnumpaths.
int HaploPathwayFactor(int n);
void ComputeInbreedingTerms();
void ComputePairTerms();

// Shows (true) or takes away (false) the hourglass cursor during the long
// computations; installed by the window layer.
using BusyCursorHook = void (*)(bool busy);
void SetBusyCursorHook(BusyCursorHook hook);

}  // namespace tvl
