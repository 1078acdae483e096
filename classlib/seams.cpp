// The single instance of the test seams.
#include "classlib/seams.h"

#include <QGuiApplication>
#include <cstdio>

namespace tvl {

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

}  // namespace tvl
