// Choices of the modes and the context help: units per set, which help for which state.
#pragma once

#include <cstdint>

#include "toolbox/indexed_array.h"

namespace tvl {

// ---- chromosome model ----

// Units per chromosome set: 32 for a single chromosome; with multiple chromosomes 20 under
// haplo-diploidy or on the self-fertilisation pedigree, else 23.
std::int32_t ChromosomeCountFor(bool multipleChromosomes, bool haploDiploidy, bool selfing);

// Whether a model switch asks for the model not in force: the Single chromosome item (142)
// under multiple chromosomes, the Multiple chromosomes item (141) under a single one, or
// the help window's model button (890).
bool AsksOtherModel(std::int32_t commandTag, std::int32_t itemHit, bool multipleChromosomes);

// ---- context help ----

struct HelpState {
    bool simulation = false;
    bool editing = false;
    std::int32_t sharingStage = 0;
    std::int32_t inbreedingStage = 0;
    std::int32_t founderSets = 0, inheritedSets = 0, emptySets = 0;
    bool multipleChromosomes = true;
    bool haploDiploidy = false;
};

struct HelpChoice {
    bool editorHelp = false;  // window 314 instead of a text
    std::int32_t text = 0;    // TEXT id shown in window 310
    bool offersColours = false;
    bool offersModelSwitch = false;
    std::int32_t modelButtonCaption = 0;  // index in string list 310
};

HelpChoice ChooseHelp(const HelpState& state);

// ---- editor notes ----

// Item of string list 314 that names the first highlighted tool, or says none is.
std::int32_t EditorToolNote(const Array1<byte, 4>& editorTools);

}  // namespace tvl
