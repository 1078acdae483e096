// Pathway finder: the ancestor lines of two starts and the descent pathways that join them.
#include "studies/pathway_finder.h"

#include <array>

#include "studies/pedigree_links.h"

namespace tvl {

namespace {

using calc::ParentOf;

constexpr int MaxLineSteps = 8;

using AncestorLine = IndexedArray<byte, 0, MaxLineSteps>;

void StartsOf(const PedigreeData& pedigree, const StudyState& study, int& first, int& second) {
    if (study.StudyIsInbreeding) {
        first = ParentOf(pedigree, study.InbreedingIndividual, 1);
        second = ParentOf(pedigree, study.InbreedingIndividual, 2);
    } else {
        first = study.PairFirst;
        second = study.PairSecond;
    }
}

// ---- ancestor lines ----

// Longest number of steps the 256 choice vectors walk before an empty slot;
// a walk that takes all eight steps leaves the depth as it is. Walks that share
// their first choices share their first steps, so each step is taken once.
void WalkChoices(const PedigreeData& pedigree, int current, int step, int& depth) {
    int first = ParentOf(pedigree, current, 1), second = ParentOf(pedigree, current, 2);
    for (int parent : {first, second}) {
        if (parent == 0) {
            if (step - 1 > depth) depth = step - 1;
        } else if (step < MaxLineSteps) {
            WalkChoices(pedigree, parent, step + 1, depth);
        }
        if (second == first) break;
    }
}

int LongestLineSteps(const PedigreeData& pedigree, int start) {
    int depth = 0;
    WalkChoices(pedigree, start, 1, depth);
    return depth;
}

// Extends the line whose last entry is filled by each parent in turn, slot 1
// first, up to depth entries: the lines come in the order of their first choice
// vector. A line that stops at an empty slot is kept once, and a parent that
// fills both slots is followed once, since its second slot repeats the same lines.
void ExtendLine(const PedigreeData& pedigree, AncestorLine& line, int filled, int depth,
                Array1<AncestorLine, MaxPathways>& lines, int& count) {
    if (filled == depth) {
        lines[++count] = line;
        return;
    }
    int current = line[filled];
    int first = ParentOf(pedigree, current, 1), second = ParentOf(pedigree, current, 2);
    bool stopKept = false;
    for (int parent : {first, second}) {
        if (parent == 0) {
            if (!stopKept) lines[++count] = line;
            stopKept = true;
            continue;
        }
        line[filled + 1] = static_cast<byte>(parent);
        ExtendLine(pedigree, line, filled + 1, depth, lines, count);
        line[filled + 1] = 0;
        if (second == first) break;
    }
}

void FindLinesOf(const PedigreeData& pedigree, int s, int start, PathwayTables& tables) {
    auto& lines = tables.AncestorLines[s];
    // Lines past the previous count are clear already.
    for (int k = 1; k <= tables.AncestorLineCount[s]; ++k) lines[k].fill(0);
    int depth = LongestLineSteps(pedigree, start);
    tables.AncestorDepth[s] = depth;
    int count = 0;
    if (start >= 1 && start <= pedigree.IndividualCount) {
        AncestorLine line{};
        line[0] = static_cast<byte>(start);
        ExtendLine(pedigree, line, 0, depth, lines, count);
    }
    tables.AncestorLineCount[s] = count;
}

// ---- the duplicate index over all pathways found ----

std::uint32_t PathwayHash(const FoundPathway& p) {
    std::uint32_t h = 2166136261u ^ p.Length;
    for (int k = 1; k <= p.Length; ++k) h = (h ^ p.Members[k]) * 16777619u;
    return h;
}

bool SamePathway(const FoundPathway& a, const FoundPathway& b) {
    if (a.Length != b.Length) return false;
    for (int k = 1; k <= a.Length; ++k)
        if (a.Members[k] != b.Members[k]) return false;
    return true;
}

void ForgetFoundPathways(FoundPathwayList& all) {
    int stored = all.Count < MaxFoundPathways ? all.Count : MaxFoundPathways;
    for (int n = 1; n <= stored; ++n) all.Index[all.Items[n].IndexSlot] = 0;
    all.Count = 0;
}

// ---- descent pathways ----

// The working values shared by the inner steps of FindDescentPathways.
class DescentSearch {
  public:
    DescentSearch(const StudyState& study, PathwayTables& tables)
        : study_(study), tables_(tables), all_(tables.AllPathways) {}

    void Run(int stopPast) {
        tables_.cnumpaths = 0;
        ForgetFoundPathways(all_);
        const int count1 = tables_.AncestorLineCount[1], count2 = tables_.AncestorLineCount[2];
        for (int j = 1; j <= count2; ++j) ends2_[j] = LineEnd(tables_.AncestorLines[2][j]);
        for (i_ = 1; i_ <= count1; ++i_) {
            lineI_ = &tables_.AncestorLines[1][i_];
            int end1 = LineEnd(*lineI_);
            for (j_ = 1; j_ <= count2; ++j_) {
                lineJ_ = &tables_.AncestorLines[2][j_];
                if (!FindCommonEnd(end1, ends2_[j_])) continue;
                bool meets = FindEarlyMeeting();
                if (study_.StudyIsInbreeding)
                    meets ? BuildClosedPathwayAtMeeting() : BuildClosedPathway();
                else
                    meets ? BuildPairPathwayAtMeeting() : BuildPairPathway();
                DropRepeatedPathway();
                if (tables_.cnumpaths > stopPast) return;
            }
        }
    }

  private:
    const AncestorLine& LineI() const { return *lineI_; }
    const AncestorLine& LineJ() const { return *lineJ_; }

    // Index of the line's last ancestor (0 when the start has none).
    static int LineEnd(const AncestorLine& line) {
        for (int k = 1; k <= MaxLineSteps; ++k)
            if (line[k] == 0) return k - 1;
        return MaxLineSteps;
    }

    bool FindCommonEnd(int end1, int end2) {
        e1_ = end1;
        e2_ = end2;
        if (LineI()[e1_] != LineJ()[e2_]) return false;
        ancestor_ = LineI()[e1_];
        return true;
    }

    // The first individual of line i, in line order, that line j also holds
    // below the common end.
    bool FindEarlyMeeting() {
        for (m1_ = 0; m1_ < e1_; ++m1_)
            for (m2_ = 0; m2_ < e2_; ++m2_)
                if (LineI()[m1_] == LineJ()[m2_]) return true;
        return false;
    }

    void BuildPairPathway() { Build(e1_, e2_, ancestor_, false); }
    void BuildPairPathwayAtMeeting() { Build(m1_, m2_, LineI()[m1_], false); }
    void BuildClosedPathway() { Build(e1_, e2_, ancestor_, true); }
    void BuildClosedPathwayAtMeeting() { Build(m1_, m2_, LineI()[m1_], true); }

    // Up line i for a steps, then down line j from b-1 steps; a closed pathway
    // starts and ends with the inbred individual.
    void Build(int a, int b, int ancestor, bool closed) {
        ++tables_.cnumpaths;
        FoundPathway& p = candidate_;
        p.Members.fill(0);
        int pos = 0;
        byte individual = static_cast<byte>(study_.InbreedingIndividual);
        if (closed) p.Members[++pos] = individual;
        for (int k = 0; k <= a; ++k) p.Members[++pos] = LineI()[k];
        for (int k = b - 1; k >= 0; --k) p.Members[++pos] = LineJ()[k];
        if (closed) p.Members[++pos] = individual;
        p.Length = static_cast<byte>(pos);
        p.Ancestor = static_cast<byte>(ancestor);
        p.AncestorPos = static_cast<byte>(closed ? a + 1 : a);
    }

    void DropRepeatedPathway() {
        std::uint32_t slot = PathwayHash(candidate_) % FoundPathwayIndexSize;
        while (all_.Index[slot] != 0) {
            if (SamePathway(all_.Items[all_.Index[slot]], candidate_)) {
                --tables_.cnumpaths;
                return;
            }
            slot = (slot + 1) % FoundPathwayIndexSize;
        }
        Keep(slot);
    }

    void Keep(std::uint32_t slot) {
        int n = tables_.cnumpaths;
        all_.Count = n;
        // Only a pedigree beyond the limits (a line of eight steps) can find
        // more; those pathways are counted but neither stored nor compared.
        if (n > MaxFoundPathways) return;
        candidate_.IndexSlot = static_cast<std::uint16_t>(slot);
        all_.Items[n] = candidate_;
        all_.Index[slot] = static_cast<std::uint16_t>(n);
        if (n > MaxPathways) return;
        tables_.ComputedPathways[n] = candidate_.Members;
        tables_.PathwayLength[n] = candidate_.Length;
        tables_.PathwayAncestor[n] = candidate_.Ancestor;
        tables_.PathwayAncestorPos[n] = candidate_.AncestorPos;
    }

    const StudyState& study_;
    PathwayTables& tables_;
    FoundPathwayList& all_;
    FoundPathway candidate_;
    const AncestorLine* lineI_ = nullptr;
    const AncestorLine* lineJ_ = nullptr;
    std::array<int, MaxPathways + 1> ends2_{};
    int i_ = 0, j_ = 0, e1_ = 0, e2_ = 0, m1_ = 0, m2_ = 0, ancestor_ = 0;
};

}  // namespace

// ---- forms over plain records ----

void ClearPathwayTables(PathwayTables& tables) {
    for (int k = 1; k <= MaxPathways; ++k) {
        tables.TracedLength[k] = 0;
        tables.PathwayLength[k] = 0;
        tables.TracedPathways[k].fill(0);
        tables.ComputedPathways[k].fill(0);
    }
    tables.numpaths = 0;
    tables.cnumpaths = 0;
    ForgetFoundPathways(tables.AllPathways);
    // A traced pathway left selected would be redrawn over the next pedigree.
    tables.CurrentPathLength = 0;
    tables.PathRowSelected = 0;
}

void FindAncestorLines(const PedigreeData& pedigree, const StudyState& study,
                       PathwayTables& tables) {
    int first = 0, second = 0;
    StartsOf(pedigree, study, first, second);
    FindLinesOf(pedigree, 1, first, tables);
    FindLinesOf(pedigree, 2, second, tables);
}

void FindDescentPathways(const PedigreeData&, const StudyState& study, PathwayTables& tables,
                         int stopPast) {
    DescentSearch(study, tables).Run(stopPast);
}

}  // namespace tvl
