// Fixture of the random-input tests: the Qt set-up, the watchdog and one run of the random user.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/application.h"
#include "random_user.h"

namespace tvl::robust {

inline long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtol(text, nullptr, 10);
}

// The log of the run in progress, for a report when a sanitizer ends the process.
void WatchLogAtDeath(const RunLog* log);

class RobustTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt's own event dispatcher, so that the program's exit unwinds through C++ frames only.
        qputenv("QT_NO_GLIB", "1");
        TApplication::instance();
    }
    void TearDown() override { WatchLogAtDeath(nullptr); }

    // One run; a failure's report goes to stderr and fails the test. Returns whether it held.
    bool Run(std::uint32_t seed, long actions, bool echo,
             std::vector<RandomUser::ScriptedAction> script = {},
             std::vector<std::string> fileAnswers = {}) {
        RunLog log;
        log.setEcho(echo);
        WatchLogAtDeath(&log);
        const auto started = std::chrono::steady_clock::now();
        std::string failure;
        {
            Watchdog watchdog(
                log, std::chrono::milliseconds(EnvNumber("TOVALIN_ROBUST_WATCHDOG_MS", 10000)));
            RandomUser user(seed, actions, log, &watchdog);
            if (!script.empty()) user.setScript(std::move(script));
            if (!fileAnswers.empty()) user.answerFilesWith(std::move(fileAnswers));
            failure = user.run();
            figures = user.figures();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf(
            "seed %u: %ld actions, %d start-ups, %d exits, %d modal runs, %d messages, "
            "%d file (%d save) and %d colour answers, %ld steps fed to waiting loops, %.1f s\n"
            "  actions by window: %s\n",
            seed, figures.actions, figures.startups, figures.exits, figures.modalRuns,
            figures.messages, figures.fileAnswers, figures.saveAnswers, figures.colourAnswers,
            figures.fedSteps, seconds, figures.windowsText().c_str());
        if (failure.empty()) return true;
        std::fprintf(stderr, "%s", failure.c_str());
        ADD_FAILURE() << "seed " << seed << " failed: see the report above";
        return false;
    }

    RunFigures figures;
};

}  // namespace tvl::robust
