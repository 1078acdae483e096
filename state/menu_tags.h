// The Tags of the main window's menus and menu items, each named once: the menu bar's
// definition, the command dispatcher and every procedure that enables, checks or captions an
// item use these names.
#pragma once

#include <cstdint>

namespace tvl::menu {

enum Tag : std::int32_t {
    // menus
    FileMenu = 102,
    EditMenu = 103,
    InformationMenu = 108,
    CalculationMenu = 125,
    SimulationMenu = 126,

    // items
    Exit = -106,
    About = 101,
    GetPedigree = 131,
    NewPedigree = 132,
    Colour = 133,
    SavePedigree = 134,
    CalculationMode = 138,
    SimulationMode = 139,
    MultipleChromosomes = 141,
    SingleChromosome = 142,
    StudySharing = 143,
    StudyInbreeding = 144,
    Guide = 146,
    EditPedigree = 148,
    HaploDiploidy = 149,
    NewSimulation = 150,
    ProgramDescription = 161,
    SimulationModeInfo = 162,
    CalculationModeInfo = 163,
    MeasuringSharing = 164,
    MeasuringInbreeding = 165,
    RepresentingPedigrees = 166,
    IdentityAndHomozygosity = 167,
    Undo = 170,
    Cut = 171,
};

}  // namespace tvl::menu
