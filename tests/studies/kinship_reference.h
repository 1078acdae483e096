// Reference kinship by the classic recursion, as exact counts per power of 1/2.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "state/pedigree_data.h"

namespace tvl::testing {

// Coefficients of z^0..z^MaxPower in a polynomial in z = 1/2; higher powers are
// dropped, which leaves lower ones exact since every step only raises powers.
constexpr int ReferenceMaxPower = 24;
using PowerCounts = std::array<std::int64_t, ReferenceMaxPower + 1>;

// phi(a,a) = z (1 + F(a)); phi(a,b) = z phi(mother of a, b) + z phi(father of a, b)
// with a the one with the longer line of ancestors, so that a is no ancestor of b;
// a selfing parent stands in both terms. F(x) = phi(mother, father), 0 without both.
// Pathway counts follow the same recursion with z = 1, a selfing step counted once
// and cnt(a,a) = 1. Under haplo-diploidy a male carries only his mother's gene:
// phi(a,a) = 1, phi(a,b) = phi(mother of a, b) and F(a) = 0 for a male a.
class KinshipReference {
  public:
    explicit KinshipReference(const PedigreeData& pedigree, bool haploDiploid = false)
        : pedigree_(pedigree),
          haploDiploid_(haploDiploid),
          n_(pedigree.IndividualCount),
          depth_(n_ + 1, -1),
          inbreeding_(n_ + 1),
          coancestry_((n_ + 1) * (n_ + 1)),
          count_((n_ + 1) * (n_ + 1), -1) {}

    const PowerCounts& Inbreeding(int x) {
        auto& memo = inbreeding_[x];
        if (!memo) {
            int m = Parent(x, 1), f = Parent(x, 2);
            memo = (m != 0 && f != 0 && !IsHaploid(x)) ? Coancestry(m, f) : PowerCounts{};
        }
        return *memo;
    }

    const PowerCounts& Coancestry(int a, int b) {
        auto& memo = coancestry_[a * (n_ + 1) + b];
        if (memo) return *memo;
        PowerCounts result{};
        if (a != 0 && b != 0) {
            if (a == b && IsHaploid(a)) {
                result[0] = 1;
            } else if (a == b) {
                PowerCounts selfPlusOne = Inbreeding(a);
                selfPlusOne[0] += 1;
                AddShifted(result, selfPlusOne);
            } else {
                if (Depth(a) < Depth(b)) std::swap(a, b);
                if (IsHaploid(a)) {
                    result = Coancestry(Parent(a, 1), b);
                } else {
                    AddShifted(result, Coancestry(Parent(a, 1), b));
                    AddShifted(result, Coancestry(Parent(a, 2), b));
                }
            }
        }
        memo = result;
        return *memo;
    }

    std::int64_t PathwayCount(int a, int b) {
        if (a == 0 || b == 0) return 0;
        if (a == b) return 1;
        auto& memo = count_[a * (n_ + 1) + b];
        if (memo >= 0) return memo;
        if (Depth(a) < Depth(b)) std::swap(a, b);
        int m = Parent(a, 1), f = Parent(a, 2);
        memo = PathwayCount(m, b) + (f == m ? 0 : PathwayCount(f, b));
        return memo;
    }

    std::int64_t ClosedPathwayCount(int x) {
        int m = Parent(x, 1), f = Parent(x, 2);
        return (m != 0 && f != 0) ? PathwayCount(m, f) : 0;
    }

  private:
    int Parent(int x, int slot) const { return x == 0 ? 0 : pedigree_.IndividualParents[x][slot]; }

    bool IsHaploid(int x) const { return haploDiploid_ && pedigree_.IndividualSex[x] == Male; }

    int Depth(int x) {
        if (x == 0) return -1;
        if (depth_[x] < 0) depth_[x] = 1 + std::max(Depth(Parent(x, 1)), Depth(Parent(x, 2)));
        return depth_[x];
    }

    static void AddShifted(PowerCounts& sum, const PowerCounts& terms) {
        for (int k = 0; k < ReferenceMaxPower; ++k) sum[k + 1] += terms[k];
    }

    PedigreeData pedigree_;
    bool haploDiploid_;
    int n_;
    std::vector<int> depth_;
    std::vector<std::optional<PowerCounts>> inbreeding_;
    std::vector<std::optional<PowerCounts>> coancestry_;
    std::vector<std::int64_t> count_;
};

}  // namespace tvl::testing
