// The pedigree record: individuals, their links and boxes, and the analysis results.
#pragma once

#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

constexpr int MaxIndividuals = 32;
constexpr int MaxOffspring = 5;

enum Sex : byte { NoSex = 0, Female = 1, Male = 2 };

struct PedigreeData {
    // Individuals 1..IndividualCount; 0 as an individual number means none.
    std::int32_t IndividualCount = 0;
    Array1<byte, MaxIndividuals> IndividualSex;
    // [i][1] female parent, [i][2] male parent; a selfing parent fills both.
    Array1<Array1<byte, 2>, MaxIndividuals> IndividualParents;
    Array1<byte, MaxIndividuals> offnum;
    // In the order added; an offspring of selfing stands twice.
    Array1<Array1<byte, MaxOffspring>, MaxIndividuals> IndividualOffspring;
    Array1<Rect, MaxIndividuals> IndividualBox;
    Array1<Rect, MaxIndividuals> LoadedBox;
    Array1<Rect, MaxIndividuals> AlternateBox;
    Array1<std::int32_t, MaxIndividuals> ReadingRank;
    Array1<std::int32_t, MaxIndividuals> LayoutRow;

    // Analysis results.
    Array1<std::int32_t, MaxIndividuals> IndividualAtRank;
    Array1<std::int32_t, MaxIndividuals> GenerationAtRank;
    // One entry per generation or, for status 3, per layout row.
    Array1<std::int32_t, MaxIndividuals> PerGenerationCount;
    std::int32_t GenerationCount = 0;
    std::int32_t PedigreeStatus = 0;  // -1 not analysed yet .. 5
    Array1<Array1<byte, MaxIndividuals>, MaxIndividuals> DoubleLineMatrix;
    byte GenerationsConsistent = 0;
    byte SomeoneNotIncluded = 0;

    byte PedigreeChanged = 0;
    byte PedigreeEdited = 0;
    byte CousinPedigree = 0;
    byte SelfingPedigree = 0;
    byte StudyMenusHeld = 0;
    // The simulation layout stands in IndividualBox and LoadedBox holds the
    // calculation boxes it replaced.
    byte SimulationLayoutShown = 0;

    // Inbreeding of each individual.
    Array1<byte, MaxIndividuals> IsInbred;
    Array1<std::int32_t, MaxIndividuals> ClosedPathwayCount;
};

}  // namespace tvl
