// The study state machine: starting, running and finishing the two studies.
#include "studies/study_state.h"

#include "app/shared_data.h"

namespace tvl {

void SharingStudy(std::int32_t) {
    // Filled when the study state machine is built.
}

void InbreedingStudy(std::int32_t) {
    // Filled when the study state machine is built.
}

void RestartPairChoice() {
    // Filled when the study state machine is built.
}

bool SharingIntroductionDue() {
    const SharedDataRecord& data = SharedData;
    return data.Simulation.HaploDiploidyMode == 0 && data.Study.UseCoancestry == 0 &&
           data.Tutorials.TutorialSeen == 0 && data.Study.SharingStage == 0 &&
           data.Study.IntroShownCount < 2;
}

}  // namespace tvl
