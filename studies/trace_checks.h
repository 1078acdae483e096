// The checks of a traced pathway and the steps of a trace: pure functions over the pedigree.
#pragma once

#include <cstdint>

#include "state/pathway_tables.h"
#include "state/pedigree_data.h"
#include "toolbox/geometry.h"

namespace tvl {

// Why the shape of a traced pathway that ends at its target is refused, in the order the
// checks run; a pathway traced already is found by TracedRowOf.
enum class TraceVerdict {
    Accepted,
    BothParents,      // a closed pathway leaves and returns through the same parent
    IndividualTwice,  // an individual stands twice
    NotSimple,        // the pathway does not go up and then down
};

// ---- steps ----

// Whether the step from -> to goes up: to is from's parent in the slot of to's sex.
bool StepGoesUp(const PedigreeData& pedigree, int from, int to);

// The first relative of c whose symbol box holds the point (edges included): the parent in
// slot 1, the parent in slot 2, then the offspring in their stored order; 0 when none.
int RelativeUnderPointer(const PedigreeData& pedigree, int c, Point where);

enum class TraceStep { TakenBack, Appended, Ignored };

// One step of a trace onto relative r: back when r is the individual before the last, else r
// is appended. A trace that already holds MaxPathwayLength individuals takes no further step.
TraceStep StepTrace(Pathway& pathway, std::int32_t& length, int r);

// ---- the checks ----

// The simple-pathway test: up, then down. turn receives the number of individuals before the
// turning point. target is the other end of a gene-sharing pathway; closed pathways pass 0.
bool IsSimplePathway(const PedigreeData& pedigree, const Pathway& p, int length, int target,
                     std::int32_t& turn);

// The shape checks of a pathway that ends at its target, in order: both parents (closed
// pathways only), individual twice, simple pathway. turn as in IsSimplePathway.
TraceVerdict CheckPathwayShape(const PedigreeData& pedigree, const Pathway& p, int length,
                               bool closed, std::int32_t& turn);

// Whether the pathway runs against the first traced pathway (none traced: false): gene
// sharing compares the first individuals, closed pathways the second.
bool RunsAgainstFirstTraced(const PathwayTables& tables, const Pathway& p, bool closed);

// Positions 1..length in reverse order.
void ReversePathway(Pathway& p, int length);

// The first traced row 1..numpaths equal to the pathway (same length and individuals); 0 when
// none.
int TracedRowOf(const PathwayTables& tables, const Pathway& p, int length);

}  // namespace tvl
