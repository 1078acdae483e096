// Shared data start values, and the procedures on the program's string table and generator.
#include "pedigree/pedigree_procedures.h"

#include <gtest/gtest.h>

#include "app/init_shared_data.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/stored_pedigrees.h"
#include "pedigree_fixtures.h"
#include "state/shared_data.h"
#include "toolbox/random.h"
#include "toolbox/string_table.h"

namespace tvl {
namespace {

// The 8-bit channel of a 16-bit one.
int Channel(std::int32_t v) {
    return static_cast<std::uint16_t>(v) >> 8;
}

struct Rgb8 {
    int r, g, b;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

Rgb8 EightBit(const RGBColor& c) {
    return {Channel(c.red), Channel(c.green), Channel(c.blue)};
}

TEST(InitSharedData, StartValues) {
    auto data = std::make_unique<SharedDataRecord>();
    InitSharedDataValues(*data);
    EXPECT_EQ(data->Pedigree.PedigreeStatus, StatusNotAnalysed);
    EXPECT_EQ(data->Pedigree.IndividualCount, 0);
    EXPECT_EQ(data->App.SimulationMode, 1);
    EXPECT_EQ(data->Simulation.MultipleChromosomes, 1);
    EXPECT_EQ(data->Simulation.HaploDiploidyMode, 0);
    EXPECT_EQ(data->Simulation.ChromosomeCount, 23);
    EXPECT_EQ(data->Simulation.FavourIdentity, 1);
    EXPECT_EQ(data->App.SimulationHelpPending, 1);
    EXPECT_EQ(data->App.EditorHelpPending, 1);
    EXPECT_EQ(data->Study.UseCoancestry, 0);
}

TEST(InitSharedData, ColourTables) {
    auto data = std::make_unique<SharedDataRecord>();
    InitSharedDataValues(*data);
    const Rgb8 founders[] = {{255, 0, 0},     {130, 0, 130},  {0, 0, 255}, {0, 255, 0},
                             {0, 131, 0},     {0, 255, 255},  {125, 0, 0}, {197, 197, 0},
                             {125, 125, 255}, {125, 125, 0},  {0, 0, 0},   {0, 0, 0},
                             {125, 125, 125}, {125, 125, 125}};
    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE(k);
        const Rgb8 expected = k <= 14 ? founders[k - 1] : Rgb8{0, 0, 0};
        EXPECT_EQ(EightBit(data->Colours.ColourTable[k]), expected);
        EXPECT_EQ(data->Colours.DefaultColours[k], data->Colours.ColourTable[k]);
    }
    const Rgb8 named[] = {{193, 0, 0},   {0, 0, 0},       {39, 193, 39},   {0, 0, 193},
                          {255, 62, 62}, {125, 125, 255}, {255, 255, 125}, {62, 255, 62},
                          {62, 62, 255}, {193, 193, 193}};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(EightBit(data->Colours.NamedColours[k]), named[k - 1]) << k;
}

TEST(StoredPedigrees, ProgramStringTableHoldsTheFourPedigrees) {
    const StringListText fixture = test::StoredText();
    const StringListText program = [](int group, int index) { return GetIndString(group, index); };
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        auto expected = std::make_unique<PedigreeData>();
        auto stored = std::make_unique<PedigreeData>();
        ASSERT_EQ(ReadStoredPedigree(fixture, k, *expected), PedigreeFault::None);
        ASSERT_EQ(ReadStoredPedigree(program, k, *stored), PedigreeFault::None);
        ASSERT_EQ(stored->IndividualCount, expected->IndividualCount);
        for (int i = 1; i <= stored->IndividualCount; ++i) {
            EXPECT_EQ(stored->IndividualSex[i], expected->IndividualSex[i]);
            EXPECT_EQ(stored->IndividualParents[i], expected->IndividualParents[i]);
            EXPECT_EQ(stored->offnum[i], expected->offnum[i]);
            EXPECT_EQ(stored->IndividualOffspring[i], expected->IndividualOffspring[i]);
            EXPECT_EQ(stored->IndividualBox[i], expected->IndividualBox[i]);
        }
    }
    EXPECT_EQ(GetIndNumber(ProgramText, 400, 1), 4);
}

TEST(LoadStoredPedigree, FirstCousinSexesComeFromTheProgramGenerator) {
    SeedRandom(12345);
    ASSERT_EQ(LoadStoredPedigree(FirstCousinChoice), PedigreeFault::None);
    PedigreeData& ped = SharedData.Pedigree;
    // The first five draws after seed 12345 are 25608, 25747, 31739, 23891, 21716.
    const int sexes[] = {1, 2, 2, 2, 2, 1, 1, 1, 1};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(ped.IndividualSex[i], sexes[i - 1]) << i;
    EXPECT_EQ(ped.IndividualParents[5][1], 8);
    EXPECT_EQ(ped.IndividualParents[6][1], 9);
    EXPECT_EQ(CheckPedigree(ped), PedigreeFault::None);

    AnalysePedigree();
    EXPECT_EQ(ped.PedigreeStatus, StatusConsistent);
    SharedData.Simulation.SetPresent.fill({});
    SharedData.Simulation.SetPresent[1][1] = SharedData.Simulation.SetPresent[3][2] = 1;
    CountGeneSets();
    EXPECT_EQ(SharedData.Simulation.FounderSetCount, 1);
    EXPECT_EQ(SharedData.Simulation.InheritedSetCount, 1);
    EXPECT_EQ(SharedData.Simulation.EmptySetCount, 16);
}

TEST(LabelIndividuals, KeepsTheGenerationOrder) {
    ASSERT_EQ(LoadStoredPedigree(MultipleMatingChoice), PedigreeFault::None);
    PedigreeData& ped = SharedData.Pedigree;
    ped.IndividualBox[6] = test::Box(500, 67);  // 6 now reads after 7 in row 1
    AnalysePedigree();
    const auto order = ped.IndividualAtRank;
    ped.IndividualBox[6] = test::Box(100, 67);
    LabelIndividuals(true);
    EXPECT_EQ(ped.ReadingRank[6], 1);
    EXPECT_EQ(ped.IndividualAtRank, order);
}

}  // namespace
}  // namespace tvl
