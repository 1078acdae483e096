// The program's pedigree procedures on the shared store.
#pragma once

#include <cstdint>
#include <string>

#include "pedigree/generation_layout.h"
#include "pedigree/pedigree_check.h"

namespace tvl {

// ---- analysis ----

// Analyses SharedData.Pedigree: reading order, generations, status, double
// lines; the letter labels move to their symbols without being shown.
void AnalysePedigree();

// Layout rows, reading ranks and letters of the drawn boxes: each letter label
// moves beside its symbol, and is shown when show is set. The analysis's
// IndividualAtRank is left as it is. Does nothing below two individuals.
void LabelIndividuals(bool show);
// Hides the letter labels of the individuals (the first 25 reading ranks have one).
void HideLetters();

// Founder, inherited and empty chromosome sets of the pedigree.
void CountGeneSets();

// ---- stored pedigrees and the first-cousin pedigree ----

// The program's string table and random generator, as the pure pedigree cores read them.
std::string ProgramText(int group, int index);
std::int32_t ProgramRandomValue();

// Reads and checks stored pedigree k (1..4) and puts it in place of the
// current pedigree's links and boxes; a refused one changes nothing.
PedigreeFault LoadStoredPedigree(int k);

// ---- generation layout ----

// Lays out the analysed pedigree into boxes: the simulation symbols on the
// usable screen, or the thumbnail in main-window item 240. A pedigree beyond
// the simulation limits gets the error box and no layout.
LayoutResult LayOutGenerations(Array1<Rect, MaxIndividuals>& boxes, LayoutMode mode);

}  // namespace tvl
