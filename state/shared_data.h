// The program's one shared store, alive for the whole run.
#pragma once

#include "state/pathway_tables.h"
#include "state/pedigree_data.h"
#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

constexpr int MaxTermPower = 20;
constexpr int MaxUnits = 33;
constexpr int MaxTransfers = 20;
constexpr int MaxEditSteps = 60;
// Two chromosome sets of every individual can come from outside the pedigree.
constexpr int MaxFounderSets = 2 * MaxIndividuals;

struct TermsData {
    // Counts of terms (1/2)^k, k = 1..20.
    Array1<Array1<std::int32_t, MaxTermPower>, MaxIndividuals> InbreedingTerms;
    Array1<std::int32_t, MaxTermPower> PairTerms;
    Array1<std::int32_t, MaxTermPower> TermEntries;
    double ComputedInbreeding = 0;
    double ComputedPairCoefficient = 0;
    Array1<double, 9> IdentityStateCounts;
    Array1<std::int32_t, 4> InbreedingAnswer;
    Array1<double, 4> PairAnswer;
};

struct SimulationState {
    // [individual][set 1 maternal, 2 paternal][unit]: identity numbers of founder sets.
    Array1<Array1<Array1<std::int32_t, MaxUnits>, 2>, MaxIndividuals> ChromosomeSets;
    Array1<Array1<byte, 2>, MaxIndividuals> SetPresent;
    byte MultipleChromosomes = 0;
    std::int32_t ChromosomeCount = 0;
    byte HaploDiploidyMode = 0;
    byte FavourIdentity = 0;
    Array1<std::int32_t, MaxUnits> GameteUnits;
    char SexChromosomeOfGamete = 0;
    Point GameteOrigin;
    std::int32_t GameteRowDrawn = 0;
    IndexedArray<IndexedArray<byte, 0, 32>, 0, 2> DimUnit;
    byte IdenticalsShown = 0;
    byte BlinkPhase = 0;
    byte SuppressRepaint = 0;
    Array1<std::int32_t, MaxIndividuals> NoOffspringClicks;
    std::int32_t FounderSetCount = 0;
    std::int32_t InheritedSetCount = 0;
    std::int32_t EmptySetCount = 0;
    std::int32_t TransferCount = 0;
    Array1<std::int32_t, MaxTransfers> TransferChild;
    Array1<std::int32_t, MaxTransfers> TransferSet;
    // The colour number in which the units of each founder set's identity number are drawn.
    Array1<std::int32_t, MaxFounderSets> FounderSetColour;
};

struct ColourData {
    Array1<RGBColor, 24> ColourTable;
    Array1<RGBColor, 24> DefaultColours;
    Array1<RGBColor, 24> ColourWorkCopy;
    Array1<Rect, 24> SwatchRect;
    Array1<RGBColor, 10> NamedColours;
};

struct StudyState {
    std::int32_t SharingStage = 0;
    std::int32_t PairFirst = 0, PairSecond = 0;
    std::int32_t InbreedingStage = 0;
    std::int32_t InbreedingIndividual = 0;
    byte StudyIsInbreeding = 0;
    byte UseCoancestry = 0;
    // The scale of the chosen pair in calculation mode: UseCoancestry as it was when the pair
    // was accepted, so that a change of scale applies from the next pair.
    byte PairUsesCoancestry = 0;
    std::int32_t IntroShownCount = 0;
    std::int32_t TraceTries = 0, AnswerAttempts = 0;
    byte AllPathwaysFound = 0, PathwayTraced = 0, ReversalNoticeShown = 0, PathwayReversed = 0,
         ConfirmHint = 0;
    byte TermsAnswered = 0, TermWindowShown = 0, TermWindowOpen = 0;
    byte AnswerChecked = 0, AnswerWindowOpen = 0;
    byte PathListOpen = 0;
    std::int32_t TourRelationship = 0;
    byte TourOffered = 0;
    // The individual that each study marker 777..779 was last placed around.
    IndexedArray<std::int32_t, 777, 779> MarkedIndividual;
};

struct EditorState {
    byte EditingPedigree = 0;
    Array1<byte, 4> EditorTools;  // one-hot: 1 female, 2 male, 3 line, 4 adjust
    byte ToolPaletteOpen = 0;
    byte CanvasAddsIndividuals = 0;
    std::int32_t CurrentIndividual = 0;
    std::int32_t MoveLimitTop = 0, MoveLimitBottom = 0;
    std::int32_t CutSelectionFirst = 0, CutSelectionSecond = 0;
    std::int32_t numindivlines = 0;
    Array1<byte, MaxEditSteps> EditUndoKind;
    Array1<byte, MaxEditSteps> EditUndoIndividual;
    Array1<Array1<std::int32_t, 2>, MaxEditSteps> pend;
};

struct ApplicationState {
    std::int32_t StartupState = 0;
    std::int32_t ChooserChoice = 0;
    byte PedigreeChosen = 0;
    byte SimulationMode = 0;
    byte SimulationHelpPending = 0, EditorHelpPending = 0;
    byte ProceedFlag = 0;
};

struct TutorialState {
    double TutorialFrequency = 0;
    Array1<std::int32_t, 8> TableTermSlot;
    Array1<std::int32_t, 8> TableSlots;
    byte TableSolved = 0;
    std::int32_t TutorialPage = 0;
    byte TutorialSeen = 0, TutorialWindowOpen = 0;
};

// MainWindowId, UsableWidth, UsableHeight, FinalTicks and the random generator's
// table live in the toolbox layer's own records, which the toolbox reads.
struct SharedDataRecord {
    PedigreeData Pedigree;
    PathwayTables Pathways;
    TermsData Terms;
    SimulationState Simulation;
    ColourData Colours;
    StudyState Study;
    EditorState Editor;
    ApplicationState App;
    TutorialState Tutorials;
};

extern SharedDataRecord SharedData;

// Simulation mode, as against calculation mode.
bool InSimulation();

}  // namespace tvl
