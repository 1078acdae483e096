// Two information windows of the Information menu: the program description and the
// representing of pedigrees.
#pragma once

namespace tvl {

// Window 230 with the program description.
void ShowProgramDescription();
// Window 260 with a pedigree in the conventional and in the genetical representation.
void ShowRepresentingPedigrees();

}  // namespace tvl
