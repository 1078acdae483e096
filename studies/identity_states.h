// Identity states of a pair's units and the checks of the observed and expected fractions
// that the student types in the simulation answer window.
#pragma once

#include <cstdint>

#include "studies/founder_sets.h"

namespace tvl {

// ---- identity states ----

// The class 1..9 of one unit: a1, a2 the first individual's two sets there, b1, b2 the
// second's.
std::int32_t IdentityClass(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2);

using IdentityCounts = Array1<double, 9>;
// How many of units 1..unitCount fall in each class.
IdentityCounts CountIdentityClasses(const Array1<ChromosomeSet, 2>& first,
                                    const Array1<ChromosomeSet, 2>& second, std::int32_t unitCount);

// ---- what the checks need to know of the model ----

struct AnswerModel {
    std::int32_t unitCount = 23;
    bool multipleChromosomes = true;
    bool haploDiploidy = false;
    bool selfingPedigree = false;
    // The sex chromosome (or the centromere region) may be counted or left out, except where
    // there is none.
    bool SetsUnitApart() const { return !haploDiploidy && !selfingPedigree; }
    std::int32_t UnitApart() const { return multipleChromosomes ? unitCount : 9; }
};

using TermCounts = Array1<std::int32_t, 20>;

// The expected coefficient from counts of terms (1/2)^k, k = 1..10, as a reduced fraction:
// over 1024 for coancestry and inbreeding, over 512 for the relationship.
struct ExpectedFraction {
    std::int64_t num = 0;
    std::int64_t den = 1024;
    double value = 0;
};
ExpectedFraction ExpectedFractionOf(const TermCounts& terms, bool relationship);

// ---- what a check shows ----

struct AnswerVerdict {
    bool answered = false;
    bool observedRight = false;
    bool zeroDenominatorWrong = false;
    // The unit set apart was shared (identical) but left out of the total only.
    bool unitLeftOut = false;

    std::int32_t observedMark = 0;  // 61 right, 62 wrong, 0 none
    std::int32_t message = 0;       // label 73: string index, 0 none
    bool showMessage = false;
    bool showComputerObserved = false;
    double computerNum = 0, computerDen = 0;  // labels 71 and 72
    bool toggleIdenticals = false;
    std::int32_t identicalsCaption = 0;  // button 880 shown with string index 3 or 4
    bool disableEntries = false;
    bool hideShowAnswer = false;

    std::int32_t expectedMark = 0;  // 63 right, 64 wrong, 0 none
    std::int32_t note = 0;          // label 76: string index, 0 none
    bool showQuery = false;         // label 79
    bool showComputerExpected = false;
    bool showExpectedDen = false;
    std::int64_t expectedNum = 0, expectedDen = 0;  // labels 74 and 75
};

// ---- the pair ----

struct PairAnswerInput {
    IdentityCounts counts;
    Array1<double, 4> entries;  // observed num, den, expected num, den
    bool showAnswerVisible = false;
    bool identicalsShown = false;
    bool coancestry = false;
    AnswerModel model;
    // The class of the unit set apart (0 when none is set apart).
    std::int32_t unitApartClass = 0;
    TermCounts pairTerms;
    // One of the pair has no parent in the pedigree.
    bool founderInPair = false;
};
AnswerVerdict JudgePairAnswer(const PairAnswerInput& in);

// ---- one individual ----

struct InbreedingAnswerInput {
    std::int32_t identicalUnits = 0;
    bool unitApartIdentical = false;
    Array1<std::int32_t, 4> entries;
    bool showAnswerVisible = false;
    bool identicalsShown = false;
    AnswerModel model;
    TermCounts inbreedingTerms;
    bool founder = false;
};
AnswerVerdict JudgeInbreedingAnswer(const InbreedingAnswerInput& in);

}  // namespace tvl
