// The command menu items as the mode and the pedigree allow, and the confirmation by text.
#pragma once

#include <cstdint>
#include <functional>

namespace tvl {

// ---- command menu items ----

// All command items off while a study, the editor or the coefficient window holds the user.
void DisableCommandMenus();
// Command items on again as the mode and the pedigree allow; never disables anything.
void EnableCommandMenus();
// The two study items and the guide, which in a simulation wait for every chromosome set; the
// guide comes on only where the pedigree offers it.
void EnableStudyItems(bool on);

// ---- questions ----

// Asks the string-list text in window 223; ProceedFlag := 1 for OK, 0 for Cancel. place, when
// given, may move the window before it shows; otherwise it is centred over the main window.
void ConfirmByText(std::int32_t group, std::int32_t index,
                   const std::function<void()>& place = nullptr);

}  // namespace tvl
