// The program's window ids, each named once: the window catalogue, the window definitions and
// every procedure that opens, finds or fills a window use these names.
#pragma once

#include <cstdint>

namespace tvl::win {

// Window ids are the numbers by which a window is created, found by its Tag and given its title.
// Each must be unique, since a search returns the first match, and must not be negative, since
// OpenWindow drops the sign of the id it gets. The title table in window_titles.cpp repeats many
// of these numbers as literals: change a value here alone and that window falls back to the
// program's title.
inline constexpr std::int32_t About = 200;
inline constexpr std::int32_t TourHelp = 203;
inline constexpr std::int32_t PedigreeInformation = 204;
inline constexpr std::int32_t ModeChoice = 205;
inline constexpr std::int32_t StudyBar = 210;
inline constexpr std::int32_t ToolPalette = 211;
inline constexpr std::int32_t PathList = 220;
inline constexpr std::int32_t Question = 223;
inline constexpr std::int32_t UnlinkedPedigree = 225;
inline constexpr std::int32_t ProgramDescription = 230;
inline constexpr std::int32_t Welcome = 240;
inline constexpr std::int32_t Colours = 250;
inline constexpr std::int32_t RepresentingPedigrees = 260;
inline constexpr std::int32_t RefusedLine = 290;
// Equal to kCalculationChoicesGroup, but that number selects a string list and this one a window;
// neither follows from the other.
inline constexpr std::int32_t Chooser = 300;
inline constexpr std::int32_t ContextHelp = 310;
inline constexpr std::int32_t ColourLegend = 311;
inline constexpr std::int32_t EditorHelp = 314;
inline constexpr std::int32_t EditorNote = 315;
inline constexpr std::int32_t TourBar = 329;
inline constexpr std::int32_t TourOffer = 330;
inline constexpr std::int32_t AnswerHelp = 332;
inline constexpr std::int32_t CoancestryQuestion = 335;
inline constexpr std::int32_t Coefficient = 340;
inline constexpr std::int32_t Answer = 342;
inline constexpr std::int32_t Formula = 350;
// The six screens 371 to 376 carry one and the same title, so only the id tells them apart.
inline constexpr std::int32_t HomozygosityScreen1 = 371;
inline constexpr std::int32_t HomozygosityScreen2 = 372;
inline constexpr std::int32_t HomozygosityScreen3 = 373;
inline constexpr std::int32_t HomozygosityScreen4 = 374;
inline constexpr std::int32_t HomozygosityScreen5 = 375;
inline constexpr std::int32_t HomozygosityScreen6 = 376;
inline constexpr std::int32_t FinishedTable = 383;
inline constexpr std::int32_t Message = 399;
inline constexpr std::int32_t SharingIntroduction = 400;
inline constexpr std::int32_t SharingTutorial = 401;
inline constexpr std::int32_t Definitions = 402;
inline constexpr std::int32_t Information = 421;
inline constexpr std::int32_t Main = 753;
inline constexpr std::int32_t LargeFonts = 798;

}  // namespace tvl::win
