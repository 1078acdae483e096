// The coefficient window's arithmetic: which powers it shows and whether an answer is right.
#include "studies/coefficient_check.h"

#include <algorithm>
#include <cmath>

namespace tvl {

namespace {

constexpr int kFewestPowers = 7;
constexpr double kTolerance = 0.001;

}  // namespace

PowerSpan InbreedingSpan(const TermRow& row) {
    int lo = 0, hi = 0;
    for (int k = 1; k <= MaxTermPower && lo == 0; ++k)
        if (row[k] > 0) lo = k;
    for (int k = ShownTermPowers; k >= 1 && hi == 0; --k)
        if (row[k] > 0) hi = k;
    // A row without shown terms never reaches the window; give it a span all the same.
    if (hi == 0) lo = hi = lo == 0 ? 1 : ShownTermPowers;
    while (hi - lo < kFewestPowers - 1) {
        if (lo > 1) --lo;
        if (hi - lo < kFewestPowers - 1) ++hi;
    }
    // There are entries for powers 1..10 only: a span pushed past 10 grows downwards.
    if (hi > ShownTermPowers) {
        lo = std::max(1, lo - (hi - ShownTermPowers));
        hi = ShownTermPowers;
    }
    return {lo, hi};
}

PowerSpan PairSpan(bool useCoancestry) {
    return {1, useCoancestry ? ShownTermPowers : ShownTermPowers - 1};
}

double ComputedInbreedingValue(const TermRow& row) {
    return RowValue(row);
}

double ComputedPairValue(const TermRow& pairTerms, bool useCoancestry) {
    return useCoancestry ? CoancestryValue(pairTerms) : RelationshipValue(pairTerms);
}

int AnsweredTermCount(CoefficientKind kind, const TermRow& inbreedingRow, const TermRow& pairTerms,
                      int power) {
    if (kind == CoefficientKind::Inbreeding) return inbreedingRow[power];
    return ScaleTermCount(pairTerms, power, kind == CoefficientKind::Coancestry);
}

bool CoefficientAnswerRight(const TermRow& entries, double computed) {
    return std::fabs(RowValue(entries) - computed) < kTolerance;
}

}  // namespace tvl
