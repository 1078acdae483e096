// The window-system platform the program asks Qt for, chosen from the environment at start.
#include "app/platform_choice.h"

#include <cstring>

namespace tvl {

namespace {

bool IsSetAndNotEmpty(const char* value) {
    return value && *value;
}

// Qt takes the platform from "-platform name" or "--platform name"; "-platform=name" is not
// read as a platform and so chooses nothing.
bool PlatformArgumentGiven(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform") return true;
    return false;
}

}  // namespace

std::string ChooseQtPlatform(const PlatformEnvironment& environment,
                             const std::vector<std::string>& arguments) {
    if (IsSetAndNotEmpty(environment.qtPlatform) || PlatformArgumentGiven(arguments)) return "";
    // Qt tries Wayland first when WAYLAND_DISPLAY is set, even empty, or the session says so.
    const bool qtPrefersWayland =
        environment.waylandDisplay ||
        (environment.sessionType && std::strcmp(environment.sessionType, "wayland") == 0);
    if (!qtPrefersWayland || !IsSetAndNotEmpty(environment.display)) return "";
    return "xcb;wayland";
}

}  // namespace tvl
