// The inbreeding rows of a diploid pedigree in one pass, without listing pathways.
#pragma once

#include "state/shared_data.h"

namespace tvl {

// IndividualAtRank as far as it lists parents first, each individual otherwise
// moved after its parents, so that every ancestor's row is final before use.
Array1<int, MaxIndividuals> ParentsFirstOrder(const PedigreeData& pedigree);

// InbreedingTerms (powers 1..ShownTermPowers, higher ones cleared), IsInbred and
// ClosedPathwayCount of every individual, from the coancestry of every pair taken
// parents first, as counts per power of 1/2 (z):
//   phi(a,a) = z (1 + F(a)),  phi(a,b) = z phi(mother of a, b) + z phi(father of a, b)
// for b before a, F(x) = phi(mother, father), a selfing parent standing in both
// terms; and the descent pathways joining a and b counted by the same recursion
// with 1 for a pair of one individual, a selfing parent counted once. The counts
// per power are those of the pathways the finder lists, with their
// multiplicities; the diploid model only.
void ComputeDiploidInbreeding(PedigreeData& pedigree, TermsData& terms);

}  // namespace tvl
