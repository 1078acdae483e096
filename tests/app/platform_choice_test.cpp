// The platform asked of Qt at start: the X server of a Wayland desktop, the user's own choice.
#include "app/platform_choice.h"

#include <gtest/gtest.h>

namespace tvl {
namespace {

// Checks ChooseQtPlatform against a table: each row gives four environment values and an argument
// list, and the platform string expected back. The rows do not affect each other, so their order
// is free. An empty expected string means that nothing is asked of Qt, either because the desktop
// does not call for it or because the user has already chosen. A row that gives no arguments runs
// with the program name alone.
struct PlatformCase {
    const char* name;
    PlatformEnvironment environment;  // XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY, QT_QPA_PLATFORM
    std::string platform;
    std::vector<std::string> arguments = {"tovalin"};
};

// Empty values do not count alike: an empty WAYLAND_DISPLAY still marks a Wayland desktop, while
// an empty DISPLAY means no X server and an empty QT_QPA_PLATFORM means no choice.
TEST(ChooseQtPlatform, XServerOfAWaylandDesktopUnlessTheUserChose) {
    // Shared by the argument rows: it gives "xcb;wayland" by itself, so only the arguments can
    // turn the result into an empty string.
    const PlatformEnvironment wayland{"wayland", "wayland-0", ":0", nullptr};
    const PlatformCase cases[] = {
        {"Wayland session with an X server", wayland, "xcb;wayland"},
        {"Wayland session type alone", {"wayland", nullptr, ":1", nullptr}, "xcb;wayland"},
        {"Wayland session without an X server", {"wayland", "wayland-0", nullptr, nullptr}, ""},
        {"Wayland session with an empty DISPLAY", {"wayland", "wayland-0", "", nullptr}, ""},
        {"X session", {"x11", nullptr, ":0", nullptr}, ""},
        {"X session with a Wayland compositor in it",
         {"x11", "wayland-1", ":0", nullptr},
         "xcb;wayland"},
        {"session type not set, no Wayland display", {nullptr, nullptr, ":0", nullptr}, ""},
        {"session type not set, Wayland display",
         {nullptr, "wayland-0", ":0", nullptr},
         "xcb;wayland"},
        {"Wayland display set but empty", {nullptr, "", ":0", nullptr}, "xcb;wayland"},
        {"nothing set", {}, ""},
        {"user chose Wayland in QT_QPA_PLATFORM", {"wayland", "wayland-0", ":0", "wayland"}, ""},
        {"user chose X in QT_QPA_PLATFORM", {"wayland", "wayland-0", ":0", "xcb"}, ""},
        {"an empty QT_QPA_PLATFORM is no choice",
         {"wayland", "wayland-0", ":0", ""},
         "xcb;wayland"},
        {"user chose -platform wayland", wayland, "", {"tovalin", "-platform", "wayland"}},
        {"user chose --platform wayland", wayland, "", {"tovalin", "--platform", "wayland"}},
        {"Qt does not read -platform=wayland",
         wayland,
         "xcb;wayland",
         {"tovalin", "-platform=wayland"}},
        {"-platform without a name", wayland, "xcb;wayland", {"tovalin", "-platform"}},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseQtPlatform(c.environment, c.arguments), c.platform);
    }
}

}  // namespace
}  // namespace tvl
