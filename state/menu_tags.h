// The Tags of the main window's menus and menu items, each named once: the menu bar's
// definition, the command dispatcher and every procedure that enables, checks or captions an
// item use these names.
#pragma once

#include <cstdint>

namespace tvl::menu {

// ---- menus ----

inline constexpr std::int32_t FileMenu = 102;
inline constexpr std::int32_t EditMenu = 103;
inline constexpr std::int32_t InformationMenu = 108;
inline constexpr std::int32_t CalculationMenu = 125;
inline constexpr std::int32_t SimulationMenu = 126;

// ---- items ----

inline constexpr std::int32_t Exit = -106;
inline constexpr std::int32_t About = 101;
inline constexpr std::int32_t GetPedigree = 131;
inline constexpr std::int32_t NewPedigree = 132;
inline constexpr std::int32_t Colour = 133;
inline constexpr std::int32_t SavePedigree = 134;
inline constexpr std::int32_t CalculationMode = 138;
inline constexpr std::int32_t SimulationMode = 139;
inline constexpr std::int32_t MultipleChromosomes = 141;
inline constexpr std::int32_t SingleChromosome = 142;
inline constexpr std::int32_t StudySharing = 143;
inline constexpr std::int32_t StudyInbreeding = 144;
inline constexpr std::int32_t Guide = 146;
inline constexpr std::int32_t EditPedigree = 148;
inline constexpr std::int32_t HaploDiploidy = 149;
inline constexpr std::int32_t NewSimulation = 150;
inline constexpr std::int32_t ProgramDescription = 161;
inline constexpr std::int32_t SimulationModeInfo = 162;
inline constexpr std::int32_t CalculationModeInfo = 163;
inline constexpr std::int32_t MeasuringSharing = 164;
inline constexpr std::int32_t MeasuringInbreeding = 165;
inline constexpr std::int32_t RepresentingPedigrees = 166;
inline constexpr std::int32_t IdentityAndHomozygosity = 167;
inline constexpr std::int32_t Undo = 170;
inline constexpr std::int32_t Cut = 171;

}  // namespace tvl::menu
