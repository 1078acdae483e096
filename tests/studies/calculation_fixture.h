// A pedigree with its own pathway tables, study choice and terms, for finder and term tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "studies/coefficient_terms.h"
#include "studies/pathway_finder.h"
#include "tests/studies/pedigree_fixture.h"

namespace tvl::testing {

// Runs the pathway finder and the term calculations on records of its own, apart from the
// program's shared data. FindPair and FindClosed set the study choice and fill the pathway tables;
// ComputeInbreeding fills the inbreeding rows, and PairTermsOf chains these steps for a pair.
// Results stay in the records until a later call replaces them.
class Calculation {
  public:
    // The pedigree is copied, so changes made through Pedigree() do not reach the caller's.
    explicit Calculation(const PedigreeData& pedigree) : r_(std::make_unique<Records>()) {
        r_->Pedigree = pedigree;
    }

    PedigreeData& Pedigree() { return r_->Pedigree; }
    PathwayTables& Tables() { return r_->Pathways; }
    StudyState& Study() { return r_->Study; }
    TermsData& Terms() { return r_->Terms; }
    const TermRow& Row(int x) { return r_->Terms.InbreedingTerms[x]; }

    void FindPair(int first, int second) {
        r_->Study.StudyIsInbreeding = 0;
        r_->Study.PairFirst = first;
        r_->Study.PairSecond = second;
        Find();
    }

    // Finds the pathways that lead from the individual back to itself.
    void FindClosed(int individual) {
        r_->Study.StudyIsInbreeding = 1;
        r_->Study.InbreedingIndividual = individual;
        Find();
    }

    void ComputeInbreeding(bool haplo = false) {
        ComputeInbreedingTerms(r_->Pedigree, r_->Study, r_->Pathways, r_->Terms, haplo);
    }

    // Inbreeding rows first, then the pair's pathways and terms.
    const TermRow& PairTermsOf(int first, int second, bool haplo = false) {
        // The same haplo setting must go to both calculations, or the pair's terms would rest on
        // rows of the other kind.
        ComputeInbreeding(haplo);
        FindPair(first, second);
        ComputePairTerms(r_->Pedigree, r_->Pathways, r_->Terms, haplo);
        return r_->Terms.PairTerms;
    }

    // The pathways in the tables, written "3-1-4".
    std::vector<std::string> PathwayList() {
        std::vector<std::string> list;
        for (int n = 1; n <= StoredPathwayCount(r_->Pathways); ++n)
            list.push_back(
                Written(r_->Pathways.ComputedPathways[n], r_->Pathways.PathwayLength[n]));
        return list;
    }

    static std::string Written(const Pathway& p, int length) {
        std::string text;
        // Positions start at 1, and length 0 gives an empty text.
        for (int k = 1; k <= length; ++k) text += (k > 1 ? "-" : "") + std::to_string(p[k]);
        return text;
    }

  private:
    void Find() {
        // The ancestor lines must be in the tables before the descent pathways are sought.
        FindAncestorLines(r_->Pedigree, r_->Study, r_->Pathways);
        FindDescentPathways(r_->Pedigree, r_->Study, r_->Pathways);
    }

    struct Records {
        PedigreeData Pedigree;
        StudyState Study;
        TermsData Terms;
        PathwayTables Pathways;
    };
    std::unique_ptr<Records> r_;
};

// Counts of powers 1..10, for comparing rows with a table of expected terms.
using ShownCounts = std::array<std::int64_t, 11>;

inline ShownCounts Shown(const TermRow& row) {
    ShownCounts counts{};
    // Index 0 stays 0 and powers above 10 are left out.
    for (int k = 1; k <= 10; ++k) counts[k] = row[k];
    return counts;
}

// {power, count} pairs; the other powers 0.
inline ShownCounts Terms(std::initializer_list<std::pair<int, int>> terms) {
    ShownCounts counts{};
    // Powers must lie within 0 to 10, as the index is not checked; {5, 2} sets entry 5 to 2.
    for (auto [power, count] : terms) counts[power] = count;
    return counts;
}

}  // namespace tvl::testing
