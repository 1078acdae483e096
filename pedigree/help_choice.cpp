// Choices of the modes and the context help: units per set, which help for which state.
#include "pedigree/help_choice.h"

namespace tvl {

// ---- chromosome model ----

std::int32_t ChromosomeCountFor(bool multipleChromosomes, bool haploDiploidy, bool selfing) {
    if (!multipleChromosomes) return 32;
    return haploDiploidy || selfing ? 20 : 23;
}

bool AsksOtherModel(std::int32_t commandTag, std::int32_t itemHit, bool multipleChromosomes) {
    if (itemHit == 890) return true;
    return multipleChromosomes ? commandTag == 142 : commandTag == 141;
}

// ---- context help ----

namespace {

constexpr std::int32_t kSingleChromosomeCaption = 1, kMultipleCaption = 2;

// Simulation help: how far the genotypes have been filled in.
HelpChoice SimulationHelp(const HelpState& state) {
    HelpChoice choice;
    const bool anySet = state.founderSets + state.inheritedSets > 0;
    // An empty pedigree has no empty set either; it has nothing filled in.
    if (anySet && state.emptySets == 0)
        choice.text = 313;
    else if (state.founderSets > 0 && state.inheritedSets == 0)
        choice.text = 312;
    else if (state.inheritedSets > 0)
        choice.text = 314;
    else if (!state.multipleChromosomes)
        choice.text = 311;
    else
        choice.text = state.haploDiploidy ? 309 : 310;
    choice.offersColours = choice.text >= 312;
    choice.offersModelSwitch = state.founderSets == 0;
    if (choice.offersModelSwitch)
        choice.modelButtonCaption =
            state.multipleChromosomes ? kSingleChromosomeCaption : kMultipleCaption;
    return choice;
}

HelpChoice CalculationHelp(const HelpState& state) {
    HelpChoice choice;
    if (state.sharingStage > 0)
        choice.text = 324;
    else if (state.inbreedingStage > 0)
        choice.text = 325;
    else if (state.editing)
        choice.editorHelp = true;
    else
        choice.text = 322;
    return choice;
}

}  // namespace

HelpChoice ChooseHelp(const HelpState& state) {
    return state.simulation ? SimulationHelp(state) : CalculationHelp(state);
}

// ---- editor notes ----

std::int32_t EditorToolNote(const Array1<byte, 4>& editorTools) {
    for (int t = 1; t <= 4; ++t)
        if (editorTools[t]) return t + 8;
    return 13;
}

}  // namespace tvl
