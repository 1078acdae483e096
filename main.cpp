// Program entry: class library, window definitions, main window, start-up, message loop.
#include <QApplication>

#include "app/startup.h"
#include "classlib/application.h"
#include "classlib/form.h"
#include "forms/window_registry.h"

#ifdef TOVALIN_STARTUP_PROBE
#include <cstdlib>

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

int main(int argc, char** argv) {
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
