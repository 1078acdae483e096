// Pure arithmetic of the pedigree editor: undo steps, links, cuts, move limits and drops.
#pragma once

#include <cstdint>
#include <vector>

#include "state/pedigree_data.h"
#include "state/shared_data.h"

namespace tvl {

// ---- the editor's undo list ----

enum EditStepKind : byte { FemaleAddedStep = 1, MaleAddedStep = 2, DescentLineStep = 3 };

struct EditStep {
    byte kind = 0;
    std::int32_t individual = 0;
    std::int32_t parent = 0, child = 0;
};

// Appends a step; a full list drops its oldest step first, so the latest steps stay in order.
void RecordEditStep(EditorState& editor, const EditStep& step);
// Takes the last step off the list: false (and nothing changes) when the list is empty.
bool PopEditStep(EditorState& editor, EditStep& step);
// The kind of the last step, 0 when the list is empty.
byte LastEditStepKind(const EditorState& editor);

// ---- links ----

// Whether a is an ancestor of x (a parent, grandparent, ...).
bool IsAncestorOf(const PedigreeData& ped, std::int32_t a, std::int32_t x);

// The parent slot of a sex: 1 female, 2 male, 0 for anything else.
std::int32_t SlotOfSex(std::int32_t sex);
// Whether i is an individual of the pedigree.
bool IsIndividualOf(const PedigreeData& ped, std::int32_t i);
// Removes the first c from p's offspring list; false when it is not there.
bool RemoveOffspring(PedigreeData& ped, std::int32_t p, std::int32_t c);

enum class LinkOutcome { Linked, SlotTaken, ParentFull, NotLinkable, OwnAncestor };
// Makes p a parent of c in the slot of p's sex; refused when c is an ancestor of p, since the
// link would make c its own ancestor.
LinkOutcome LinkDescent(PedigreeData& ped, std::int32_t p, std::int32_t c);
// The individual a line from a parent whose symbol's bottom is parentBottom links to when
// dropped at drop: the first whose box holds drop (edges included) and starts below the
// parent; 0 when none does.
std::int32_t DescentLineTarget(const PedigreeData& ped, Point drop, std::int32_t parentBottom);

// ---- cutting ----

// The parent and offspring of a descent line named by two individuals in either order.
void OrderDescentLine(const PedigreeData& ped, std::int32_t first, std::int32_t second,
                      std::int32_t& p, std::int32_t& c);
// Removes the line p to c: every slot of c that names p, with as many entries of p's list.
void CutDescentLink(PedigreeData& ped, std::int32_t p, std::int32_t c);
// Removes every link of x and leaves x without sex or offspring.
void UnlinkIndividual(PedigreeData& ped, std::int32_t x);
// Gives the unlinked number x to individual n with its links and box; n is left empty.
void RenumberIndividual(PedigreeData& ped, std::int32_t n, std::int32_t x);
// Unlinks x, moves the last individual into its number and shortens the count.
void CutIndividualLinks(PedigreeData& ped, std::int32_t x);

// ---- moving an individual ----

struct MoveBounds {
    std::int32_t limitTop = 999;   // highest offspring's top edge
    std::int32_t limitBottom = 0;  // lowest parent's bottom edge
};

MoveBounds MoveLimitsOf(const PedigreeData& ped, std::int32_t i);
// The rectangle that covers the frame at oldR and every line that ran from it.
Rect MoveRefreshRectOf(const PedigreeData& ped, std::int32_t i, const Rect& oldR);
// Whether the box R stays between the parents and offspring, wholly inside area and clear of
// every rectangle of keepClear (edges may touch).
bool MoveAllowed(const Rect& R, const MoveBounds& bounds, const Rect& area,
                 const std::vector<Rect>& keepClear = {});

}  // namespace tvl
