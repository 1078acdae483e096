// Which help for which state, units per set, and which model a switch asks for.
#include "pedigree/help_choice.h"

#include <gtest/gtest.h>

namespace tvl {
namespace {

// Feeds tables of inputs to the choice functions and compares the results with values written out
// by hand. Each row of help cases pairs a state, built by one of the two helpers below, with the
// expected fields of the choice. The loops then run every row, so a new rule needs a new row and
// no new test code.
struct HelpCase {
    const char* name;
    HelpState state;
    bool editorHelp;
    int text;
    bool colours;
    bool modelSwitch;
    int modelCaption;
};

// The defaults make a call with three counts a diploid pedigree with multiple chromosomes. The
// study stages and the editing flag keep the defaults of HelpState.
HelpState Simulation(int founder, int inherited, int empty, bool multiple = true,
                     bool haplo = false) {
    HelpState state;
    state.simulation = true;
    state.founderSets = founder;
    state.inheritedSets = inherited;
    state.emptySets = empty;
    state.multipleChromosomes = multiple;
    state.haploDiploidy = haplo;
    return state;
}

// Leaves the simulation flag and the set counts untouched, so these rows depend on HelpState
// starting outside simulation.
HelpState Calculation(bool editing, int sharing, int inbreeding) {
    HelpState state;
    state.editing = editing;
    state.sharingStage = sharing;
    state.inbreedingStage = inbreeding;
    return state;
}

TEST(ChooseHelp, TextAndButtonsFollowTheModeAndTheProgressOfTheWork) {
    // Progress decides first: with no founder or inherited set the model picks 309, 310 or 311,
    // and a single chromosome gives 311 even with haplo-diploidy. An empty pedigree (0, 0, 0) has
    // no empty sets either, yet expects 310 and not 313, so "nothing filled" must be decided
    // before "every set filled".
    const HelpCase cases[] = {
        {"nothing filled, haplo-diploid", Simulation(0, 0, 12, true, true), false, 309, false, true,
         1},
        {"nothing filled, diploid", Simulation(0, 0, 12), false, 310, false, true, 1},
        {"nothing filled, single chromosome", Simulation(0, 0, 12, false), false, 311, false, true,
         2},
        {"single chromosome, haplo-diploid", Simulation(0, 0, 12, false, true), false, 311, false,
         true, 2},
        {"empty pedigree", Simulation(0, 0, 0), false, 310, false, true, 1},
        {"empty pedigree, single chromosome", Simulation(0, 0, 0, false), false, 311, false, true,
         2},
        {"founders started", Simulation(3, 0, 9), false, 312, true, false, 0},
        {"one set inherited", Simulation(8, 1, 3), false, 314, true, false, 0},
        {"every set filled", Simulation(8, 4, 0), false, 313, true, false, 0},
        {"founders only, all filled", Simulation(4, 0, 0), false, 313, true, false, 0},
        {"calculation", Calculation(false, 0, 0), false, 322, false, false, 0},
        {"gene sharing", Calculation(false, 2, 0), false, 324, false, false, 0},
        {"inbreeding", Calculation(false, 0, 1), false, 325, false, false, 0},
        {"editing", Calculation(true, 0, 0), true, 0, false, false, 0},
        {"a study comes before the editor", Calculation(true, 0, 3), false, 325, false, false, 0},
    };
    for (const HelpCase& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        const HelpChoice choice = ChooseHelp(c.state);
        EXPECT_EQ(choice.editorHelp, c.editorHelp);
        EXPECT_EQ(choice.text, c.text);
        EXPECT_EQ(choice.offersColours, c.colours);
        EXPECT_EQ(choice.offersModelSwitch, c.modelSwitch);
        EXPECT_EQ(choice.modelButtonCaption, c.modelCaption);
    }
}

TEST(ChromosomeCountFor, FollowsTheModelHaploDiploidyAndSelfing) {
    struct Case {
        bool multiple, haplo, selfing;
        int count;
    };
    // With multiple chromosomes either flag lowers 23 to 20, and both together still give 20. A
    // single chromosome gives 32 whatever the flags.
    const Case cases[] = {
        {true, false, false, 23}, {true, true, false, 20},   {true, false, true, 20},
        {true, true, true, 20},   {false, false, false, 32}, {false, true, false, 32},
        {false, false, true, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChromosomeCountFor(c.multiple, c.haplo, c.selfing), c.count)
            << c.multiple << c.haplo << c.selfing;
}

TEST(AsksOtherModel, OnlyTheItemOfTheOtherModelOrTheHelpButton) {
    struct Case {
        int tag, hit;
        bool multiple, asks;
    };
    // Tag 142 asks while the multiple model is on and 141 while it is off. Tag 900 depends on the
    // hit instead: 890 asks in both models, 1000 does not.
    const Case cases[] = {
        {142, 142, true, true},   {141, 141, true, false}, {141, 141, false, true},
        {142, 142, false, false}, {900, 890, true, true},  {900, 890, false, true},
        {900, 1000, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsksOtherModel(c.tag, c.hit, c.multiple), c.asks)
            << c.tag << " " << c.hit << " " << c.multiple;
}

TEST(EditorToolNote, NamesTheFirstHighlightedToolOrNone) {
    // Tools count from 1, so the notes run from 9 for tool 1 to 12 for tool 4, and 13 is left for
    // no tool.
    for (int tool = 1; tool <= 4; ++tool) {
        Array1<byte, 4> tools{};
        tools[tool] = 1;
        EXPECT_EQ(EditorToolNote(tools), tool + 8) << tool;
    }
    EXPECT_EQ(EditorToolNote(Array1<byte, 4>{}), 13);
}

}  // namespace
}  // namespace tvl
