// The window-system platform the program asks Qt for, chosen from the environment at start.
#pragma once

#include <string>
#include <vector>

namespace tvl {

// The environment variables the choice reads; a null pointer stands for a variable not set.
struct PlatformEnvironment {
    const char* sessionType = nullptr;     // XDG_SESSION_TYPE
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* display = nullptr;         // DISPLAY
    const char* qtPlatform = nullptr;      // QT_QPA_PLATFORM
};

// The value for QT_QPA_PLATFORM before the application object is created, or "" to leave
// Qt's own choice. The program places its own windows, which a Wayland client cannot: where
// Qt would run on Wayland and the desktop offers an X server, it runs on that X server, and
// on Wayland only if the X server cannot be reached. A platform the user chose (the variable
// itself, or Qt's -platform / --platform argument) is left alone.
std::string ChooseQtPlatform(const PlatformEnvironment& environment,
                             const std::vector<std::string>& arguments);

}  // namespace tvl
