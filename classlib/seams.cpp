// The single instance of the test seams, and the checks that consult them.
#include "classlib/seams.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tvl {

// Keeps one Seams object for the process, made on first use and shared by reference, and lets it
// decide before the system is asked.
Seams& TestSeams() {
    static Seams seams;
    return seams;
}

void ResetSeams() {
    TestSeams() = Seams{};
}

bool NoOneToAnswerDialogs() {
    if (TestSeams().dialogsAnsweredByEvents) return false;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return false;
    std::fputs("a dialog no one can answer was cancelled\n", stderr);
    return true;
}

bool LookUpRefused(const std::string& path) {
    if (auto& refused = TestSeams().lookUpRefused; refused && refused(path)) return true;
    // With an error code, exists reports failure without throwing; a path that is merely missing
    // gives no permission error and so is not refused.
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::path(path), error) &&
           error == std::errc::permission_denied;
}

}  // namespace tvl
