// Command menu items, placement of the study bar and the answer window, confirmations, and two
// information windows.
#include "app/command_menus.h"

namespace tvl {

void DisableCommandMenus() {}
void EnableCommandMenus() {}
void PlaceStudyWindow() {}
void PlaceAnswerWindow() {}
bool OverlapsStudiedIndividuals(const Rect&) {
    return false;
}
void ConfirmByText(std::int32_t, std::int32_t) {}
void AlertIndString(std::int32_t, std::int32_t, std::int32_t) {}
void CancelPendingCut() {}
void ShowProgramDescription() {}
void ShowRepresentingPedigrees() {}

}  // namespace tvl
