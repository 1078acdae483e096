// Random input through the real event path from start-up, with the invariants checked after
// every action. TOVALIN_ROBUST_ACTIONS sets the actions per seed (long runs),
// TOVALIN_ROBUST_SEED_BASE shifts the seeds, TOVALIN_ROBUST_REPLAY=seed:action replays one
// seed up to an action and prints every action.
#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "classlib/application.h"
#include "random_user.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVALIN_HAS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TOVALIN_HAS_SANITIZER 1
#endif
#ifdef TOVALIN_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace tvl::robust {
namespace {

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtol(text, nullptr, 10);
}

const RunLog* runningLog = nullptr;

// A sanitizer report ends the process: the seed and the actions are printed first.
void PrintLogAtDeath() {
    if (runningLog) std::fprintf(stderr, "%s", runningLog->report("sanitizer report above").c_str());
}

class RandomInput : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt's own dispatcher, so that the program's exit unwinds through C++ frames only.
        qputenv("QT_NO_GLIB", "1");
        TApplication::instance();
#ifdef TOVALIN_HAS_SANITIZER
        __sanitizer_set_death_callback(PrintLogAtDeath);
#endif
    }
    void TearDown() override { runningLog = nullptr; }

    void Run(std::uint32_t seed, long actions, bool echo) {
        RunLog log;
        log.setEcho(echo);
        runningLog = &log;
        const auto started = std::chrono::steady_clock::now();
        std::string failure;
        RunFigures figures;
        {
            Watchdog watchdog(log, std::chrono::milliseconds(
                                       EnvNumber("TOVALIN_ROBUST_WATCHDOG_MS", 10000)));
            RandomUser user(seed, actions, log, &watchdog);
            failure = user.run();
            figures = user.figures();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("seed %u: %ld actions, %d start-ups, %d exits, %d modal runs, %d messages, "
                    "%d file answers, %.1f s\n",
                    seed, figures.actions, figures.startups, figures.exits, figures.modalRuns,
                    figures.messages, figures.fileAnswers, seconds);
        if (!failure.empty()) {
            std::fprintf(stderr, "%s", failure.c_str());
            ADD_FAILURE() << "seed " << seed << " failed: see the report above";
        }
    }
};

class RandomInputSeeds : public RandomInput, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomInputSeeds, EveryCheckHoldsAfterEveryAction) {
    const auto seed = static_cast<std::uint32_t>(EnvNumber("TOVALIN_ROBUST_SEED_BASE", 0)) + GetParam();
    Run(seed, EnvNumber("TOVALIN_ROBUST_ACTIONS", 2500), false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSeeds, ::testing::Range<std::uint32_t>(1, 7));

TEST_F(RandomInput, Replay) {
    const char* replay = std::getenv("TOVALIN_ROBUST_REPLAY");
    if (!replay || !*replay) GTEST_SKIP() << "set TOVALIN_ROBUST_REPLAY=seed:action";
    char* rest = nullptr;
    const auto seed = static_cast<std::uint32_t>(std::strtoul(replay, &rest, 10));
    const long stop = (rest && *rest == ':') ? std::strtol(rest + 1, nullptr, 10) : 2500;
    Run(seed, stop, true);
}

}  // namespace
}  // namespace tvl::robust
