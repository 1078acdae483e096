// Texts of the path list's rows and the comparison of traced pathways with computed ones.
#include "studies/path_list_text.h"

#include <algorithm>
#include <string>

namespace tvl {

namespace {

constexpr std::int32_t kLastLabelledRank = 25;

// A position left at 0, as in an unfilled part of a pathway, must not reach ranks, which is
// indexed by individual from 1, so it reads as a question mark.
char LetterAt(const Pathway& pathway, int k, const ReadingRanks& ranks) {
    const int individual = pathway[k];
    if (individual < 1 || individual > MaxIndividuals) return '?';
    return PathwayLetter(ranks[individual]);
}

// For length 7 this holds at positions 1, 2, 6 and 7 and leaves 3 to 5; for length 4 or less it
// leaves none.
bool IsEndOrParent(int k, int length) {
    return k == 1 || k == 2 || k == length - 1 || k == length;
}

// Traced pathway i holds computed pathway n, read from its end when reversed.
bool SamePathway(const PathwayTables& tables, int i, int n, bool reversed) {
    const int length = tables.PathwayLength[n];
    if (tables.TracedLength[i] != length) return false;
    for (int k = 1; k <= length; ++k) {
        // With length 5 and reversed, k = 1 reads traced position 5 and k = 5 reads position 1.
        const int traced = reversed ? length + 1 - k : k;
        if (tables.TracedPathways[i][traced] != tables.ComputedPathways[n][k]) return false;
    }
    return true;
}

}  // namespace

char PathwayLetter(std::int32_t rank) {
    if (rank < 1 || rank > kLastLabelledRank) return '?';
    return static_cast<char>('A' + rank - 1);
}

std::string PathwayRowText(const Pathway& pathway, int length, bool closed,
                           const ReadingRanks& ranks, int terms) {
    std::string text;
    for (int k = 1; k <= length && k <= MaxPathwayLength; ++k) {
        // The blank keeps two characters per position, so a row's inner letters fall where the
        // header has its dots.
        text += closed && IsEndOrParent(k, length) ? ' ' : LetterAt(pathway, k, ranks);
        text += ' ';
    }
    if (terms > 1) text += "x" + std::to_string(terms);
    return text;
}

std::string PathListHeaderText(const Pathway& pathway, int length, const ReadingRanks& ranks) {
    std::string text;
    for (int k = 1; k <= length && k <= MaxPathwayLength; ++k)
        text += IsEndOrParent(k, length) ? std::string{LetterAt(pathway, k, ranks), ' '} : ". ";
    return text;
}

bool TracedPathwaysReversed(const PathwayTables& tables, bool inbreeding) {
    if (tables.numpaths == 0) return true;
    // Position 1 of a closed pathway is the inbred individual in either direction, so the parent
    // at position 2 has to tell. One pathway is enough, because IsRepeatedPathway turns later
    // traces to the direction of the first.
    const int k = inbreeding ? 2 : 1;
    return tables.TracedPathways[1][k] != tables.ComputedPathways[1][k];
}

void FindMissingPathways(PathwayTables& tables, bool reversed) {
    const int traced = std::min<int>(tables.numpaths, MaxPathways);
    for (int n = 1; n <= StoredPathwayCount(tables); ++n) {
        bool found = false;
        for (int i = 1; i <= traced && !found; ++i) found = SamePathway(tables, i, n, reversed);
        // Both outcomes are written, so marks from an earlier call do not linger.
        tables.PathwayMissing[n] = found ? 0 : 1;
    }
}

int FirstMissingPathway(const PathwayTables& tables) {
    for (int n = 1; n <= StoredPathwayCount(tables); ++n)
        if (tables.PathwayMissing[n] == 1) return n;
    return 0;
}

}  // namespace tvl
