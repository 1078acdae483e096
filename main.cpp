// Program entry: class library, window definitions, main window, start-up, message loop.
#include <QApplication>
#include <cstdlib>

#include "app/platform_choice.h"
#include "app/startup.h"
#include "classlib/application.h"
#include "classlib/form.h"
#include "forms/window_registry.h"

#ifdef TOVALIN_STARTUP_PROBE
#include "classlib/seams.h"

// The start-up benchmark's build: the program ends as soon as the Welcome window shows.
static void EndAtWelcome() {
    tvl::TestSeams().modalResponder = [](tvl::TForm& window) {
        if (window.tag() != 240) return 1;
        window.show();
        QApplication::processEvents();
        std::_Exit(0);
    };
}
#endif

// Asks Qt for the platform chosen from the environment; Qt reads it when the application
// object is created.
static void ChoosePlatform(int argc, char** argv) {
    const tvl::PlatformEnvironment environment{
        std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
        std::getenv("QT_QPA_PLATFORM")};
    const std::string platform =
        tvl::ChooseQtPlatform(environment, std::vector<std::string>(argv, argv + argc));
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", platform.c_str());
}

int main(int argc, char** argv) {
    ChoosePlatform(argc, argv);
    QApplication qtApplication(argc, argv);
    tvl::TApplication& application = tvl::TApplication::instance();
#ifdef TOVALIN_STARTUP_PROBE
    EndAtWelcome();
#endif
    tvl::RegisterWindowDefinitions();
    tvl::CreateMainWindow();
    tvl::StartUp();
    return application.run();
}
