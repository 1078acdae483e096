// The coefficient window's arithmetic: which powers it shows and whether an answer is right.
#pragma once

#include "studies/coefficient_terms.h"

namespace tvl {

// The coefficient that a calculation study asks for.
enum class CoefficientKind { Inbreeding, Coancestry, Relationship };

// The one of three values (string indices, TEXT ids, ...) that belongs to the kind.
template <class T>
T ByKind(CoefficientKind kind, T inbreeding, T coancestry, T relationship) {
    return kind == CoefficientKind::Inbreeding   ? inbreeding
           : kind == CoefficientKind::Coancestry ? coancestry
                                                 : relationship;
}

// The powers lo..hi whose entries window 340 shows; always within 1..10.
struct PowerSpan {
    int lo = 1;
    int hi = 9;
    friend bool operator==(const PowerSpan&, const PowerSpan&) = default;
};

// The powers an individual's inbreeding row uses, widened to at least seven.
PowerSpan InbreedingSpan(const TermRow& row);
// A pair: powers 1..9 on the relationship scale, 1..10 on the coancestry scale (its
// terms reach power 10).
PowerSpan PairSpan(bool useCoancestry);

// The coefficient the study asks for, over powers 1..10.
double ComputedInbreedingValue(const TermRow& row);
double ComputedPairValue(const TermRow& pairTerms, bool useCoancestry);

// The count of terms at a power that window 340 shows as the answer: the individual's row for
// inbreeding, the pair's terms on the kind's scale otherwise.
int AnsweredTermCount(CoefficientKind kind, const TermRow& inbreedingRow, const TermRow& pairTerms,
                      int power);

// Right when the entered counts add up to the computed value within 0.001.
bool CoefficientAnswerRight(const TermRow& entries, double computed);

}  // namespace tvl
