// Identity states of a pair's units and the checks of the observed and expected fractions.
#include "studies/identity_states.h"

#include <cmath>

namespace tvl {

namespace {

constexpr double PairTolerance = 0.0025;
constexpr double InbreedingTolerance = 0.002;
constexpr std::int32_t Powers = 10;

bool Within(double x, double y, double t) {
    return std::fabs(x - y) < t;
}

// A unit's share of the coefficient of coancestry by class, and of the lower and upper ends
// of the relationship's range.
constexpr double CoancestryShare[10] = {0, 0.5, 0.25, 0, 0.5, 0, 0.5, 0, 1, 0};
constexpr double LowShare[10] = {0, 1, 0.5, 0, 0.5, 0, 0.5, 0, 1, 0};

double ShareOf(const double (&share)[10], std::int32_t cls) {
    return cls >= 1 && cls <= 9 ? share[cls] : 0;
}

double Sum(const IdentityCounts& c, const double (&share)[10]) {
    double total = 0;
    for (std::int32_t k = 1; k <= 9; ++k) total += c[k] * share[k];
    return total;
}

bool WholeNumberUpTo255(double x) {
    const double whole = std::round(x);
    return whole >= 1 && whole <= 255 && Within(x, whole, PairTolerance);
}

bool PowerOfTwoUpTo64(std::int32_t x) {
    for (std::int32_t d = 1; d <= 64; d *= 2)
        if (x == d) return true;
    return false;
}

// The index of the message on a wrong answer; with the identical units not yet shown they
// are shown now and the message says so.
void WrongObserved(AnswerVerdict& v, std::int32_t index, bool identicalsShown) {
    if (!identicalsShown) {
        if (index == 8) index = 10;
        if (index == 9) index = 11;
        v.toggleIdenticals = true;
        v.identicalsCaption = 4;
    }
    v.message = index;
    v.showMessage = true;
}

std::int32_t LeftOutMessage(bool multiple) {
    return multiple ? 7 : 16;
}

}  // namespace

// ---- identity states ----

std::int32_t IdentityClass(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2) {
    const bool aSame = a1 == a2, bSame = b1 == b2;
    if (!aSame && !bSame) {
        if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1)) return 1;
        if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2) return 2;
        return 3;
    }
    if (aSame && !bSame) return a1 == b1 || a1 == b2 ? 4 : 5;
    if (!aSame && bSame) return b1 == a1 || b1 == a2 ? 6 : 7;
    return a1 == b1 ? 8 : 9;
}

IdentityCounts CountIdentityClasses(const Array1<ChromosomeSet, 2>& first,
                                    const Array1<ChromosomeSet, 2>& second,
                                    std::int32_t unitCount) {
    IdentityCounts counts;
    counts.fill(0);
    const std::int32_t n = std::min<std::int32_t>(unitCount, MaxUnits);
    for (std::int32_t u = 1; u <= n; ++u)
        counts[IdentityClass(first[1][u], first[2][u], second[1][u], second[2][u])] += 1;
    return counts;
}

ExpectedFraction ExpectedFractionOf(const TermCounts& terms, bool relationship) {
    ExpectedFraction f;
    for (std::int32_t k = 1; k <= Powers; ++k)
        f.num += static_cast<std::int64_t>(terms[k]) << (Powers - k);
    f.den = relationship ? 512 : 1024;
    f.value = static_cast<double>(f.num) / static_cast<double>(f.den);
    while (f.num > 0 && f.num % 2 == 0) {
        f.num /= 2;
        f.den /= 2;
    }
    return f;
}

// ---- the pair ----

namespace {

// Whether the observed fraction o is right on the pair's scale: D/N for coancestry, the
// range L/N..H/N for the relationship; or the same over N - 1 where a unit is set apart.
void JudgePairObserved(const PairAnswerInput& in, AnswerVerdict& v, double low, double high,
                       double lowApart, double highApart) {
    const double n = in.model.unitCount, t = PairTolerance;
    const double p1 = in.entries[1], p2 = in.entries[2];
    if (p2 <= 0) {
        // Nothing to divide by: only a zero over nothing stands, for a pair that shares nothing.
        v.observedRight = low == 0 && Within(p1, 0, t);
        return;
    }
    const double o = p1 / p2;
    const auto inRange = [&](double lo, double hi, double den) {
        return lo / den - t < o && o < hi / den + t;
    };
    if (inRange(low, high, n)) {
        v.observedRight = true;
        return;
    }
    if (!in.model.SetsUnitApart()) return;
    const bool shared = in.unitApartClass != 0 && ShareOf(LowShare, in.unitApartClass) > 0;
    if (!shared) {
        v.observedRight = inRange(low, high, n - 1);
        return;
    }
    // Left out of both the shared units and the total: consistent, so right.
    if (inRange(lowApart, highApart, n - 1)) {
        v.observedRight = true;
        return;
    }
    v.unitLeftOut = inRange(low, high, n - 1);
}

bool ZeroDenominatorWrong(const PairAnswerInput& in, double p2) {
    const double n = in.model.unitCount;
    for (double k : {1.0, 2.0, 4.0}) {
        if (Within(p2, k * n, PairTolerance)) return false;
        if (in.model.SetsUnitApart() && Within(p2, k * (n - 1), PairTolerance)) return false;
    }
    return true;
}

// The verdict on the expected fraction, alike for pairs and individuals: `right` when the
// entered fraction has the expected value; a right zero is marked only over a denominator that
// `denominatorFits`; nothing entered and nothing expected gets the note on unrelated individuals.
void JudgeExpectedFraction(AnswerVerdict& v, const ExpectedFraction& x, bool right,
                           bool denominatorFits, bool entered, bool founder) {
    if (right && x.num > 0) {
        v.expectedMark = 63;
        v.note = 6;
    } else if (right) {
        if (denominatorFits) {
            v.expectedMark = 63;
        } else {
            v.note = 15;
            v.showQuery = true;
        }
    } else if (entered) {
        v.expectedMark = 64;
        v.showComputerExpected = true;
        v.expectedNum = x.num;
        v.showExpectedDen = x.num > 0;
        v.expectedDen = x.den;
    } else if (x.num == 0) {
        v.note = founder ? 13 : 12;
    }
}

void JudgePairExpected(const PairAnswerInput& in, AnswerVerdict& v) {
    const ExpectedFraction e = ExpectedFractionOf(in.pairTerms, !in.coancestry);
    const double p3 = in.entries[3], p4 = in.entries[4];
    const bool right = p4 > 0 && Within(p3 / p4, e.value, PairTolerance);
    JudgeExpectedFraction(v, e, right, WholeNumberUpTo255(p4), p3 != 0 || p4 != 0,
                          in.founderInPair);
}

}  // namespace

AnswerVerdict JudgePairAnswer(const PairAnswerInput& in) {
    AnswerVerdict v;
    const Array1<double, 4>& p = in.entries;
    v.answered = in.showAnswerVisible || p[1] != 0 || p[2] != 0 || p[3] != 0 || p[4] != 0;
    const IdentityCounts& c = in.counts;
    const double d = Sum(c, CoancestryShare), l = Sum(c, LowShare), h = 2 * d;
    const double dApart = ShareOf(CoancestryShare, in.unitApartClass);
    const double lApart = ShareOf(LowShare, in.unitApartClass);
    if (in.coancestry)
        JudgePairObserved(in, v, d, d, d - dApart, d - dApart);
    else
        JudgePairObserved(in, v, l, h, l - lApart, h - 2 * dApart);
    if (v.observedRight && Within(p[1], 0, PairTolerance))
        v.zeroDenominatorWrong = ZeroDenominatorWrong(in, p[2]);

    const double n = in.model.unitCount;
    v.computerNum = in.coancestry ? 4 * d : 2 * l;
    v.computerDen = in.coancestry ? 4 * n : 2 * n;
    if (v.observedRight && !v.zeroDenominatorWrong) {
        v.observedMark = 61;
        v.message = 6;
        if (!in.identicalsShown) {
            v.showMessage = true;
            v.identicalsCaption = 3;
        }
    } else if (v.observedRight && v.answered) {
        v.message = 14;
        v.showMessage = true;
        v.showComputerObserved = true;
        // The message points at the identical units, so they are shown (never hidden).
        v.toggleIdenticals = !in.identicalsShown;
    } else if (v.observedRight) {
        v.note = 12;
    } else if (v.answered) {
        v.observedMark = 62;
        v.showComputerObserved = true;
        std::int32_t index = 8;
        if (v.unitLeftOut)
            index = LeftOutMessage(in.model.multipleChromosomes);
        else if (p[1] == 0 && p[2] == 0)
            index = 9;
        WrongObserved(v, index, in.identicalsShown);
        v.disableEntries = true;
    }
    JudgePairExpected(in, v);
    return v;
}

// ---- one individual ----

AnswerVerdict JudgeInbreedingAnswer(const InbreedingAnswerInput& in) {
    AnswerVerdict v;
    const Array1<std::int32_t, 4>& e = in.entries;
    v.answered = in.showAnswerVisible || e[1] != 0 || e[2] != 0 || e[3] != 0 || e[4] != 0;
    const double n = in.model.unitCount, t = InbreedingTolerance;
    const double count = in.identicalUnits;
    const bool apart = in.model.SetsUnitApart();
    if (e[2] > 0) {
        const double o = static_cast<double>(e[1]) / e[2];
        if (Within(o, count / n, t))
            v.observedRight = true;
        else if (apart && in.unitApartIdentical && Within(o, (count - 1) / (n - 1), t))
            v.observedRight = true;
        else if (apart && in.unitApartIdentical)
            v.unitLeftOut = Within(o, count / (n - 1), t);
        else if (apart)
            v.observedRight = Within(o, count / (n - 1), t);
    }
    const bool overNLessOne = apart && e[2] == n - 1;
    v.zeroDenominatorWrong = v.observedRight && count == 0 && e[2] != n && !overNLessOne;

    if (v.observedRight && !v.zeroDenominatorWrong) {
        v.observedMark = 61;
        v.message = 6;
        if (!in.identicalsShown) {
            v.showMessage = true;
            v.identicalsCaption = 3;
        }
        v.disableEntries = true;
    } else if (v.answered) {
        v.disableEntries = true;
        if ((e[1] > 0 || e[2] > 0) && !v.zeroDenominatorWrong) v.observedMark = 62;
        v.showComputerObserved = true;
        v.computerNum = count;
        const bool nLessOneAccepted = apart && !in.unitApartIdentical;
        v.computerDen = nLessOneAccepted && e[2] == n - 1 && !v.zeroDenominatorWrong ? n - 1 : n;
        std::int32_t index = 8;
        if (v.zeroDenominatorWrong)
            index = 14;
        else if (v.unitLeftOut)
            index = LeftOutMessage(in.model.multipleChromosomes);
        else if (e[1] == 0 && e[2] == 0)
            index = 9;
        WrongObserved(v, index, in.identicalsShown);
        v.hideShowAnswer = true;
    }

    const ExpectedFraction x = ExpectedFractionOf(in.inbreedingTerms, false);
    const bool right = e[4] > 0 && Within(static_cast<double>(e[3]) / e[4], x.value, t);
    JudgeExpectedFraction(v, x, right, PowerOfTwoUpTo64(e[4]), e[3] != 0 || e[4] != 0, in.founder);
    return v;
}

}  // namespace tvl
