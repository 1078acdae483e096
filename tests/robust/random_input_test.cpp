// Random input through the real event path from start-up, with the invariants checked after
// every action. TOVALIN_ROBUST_ACTIONS sets the actions per seed (long runs),
// TOVALIN_ROBUST_SEED_BASE shifts the seeds; TOVALIN_ROBUST_REPLAY=seed:action with
// --gtest_also_run_disabled_tests --gtest_filter='*Replay' replays one seed up to an action and
// prints every action.
#include <csignal>

#include "robust_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define TOVALIN_HAS_SANITIZER 1
#endif

namespace tvl::robust {

namespace {

const RunLog* runningLog = nullptr;

void PrintLogAtDeath() {
    if (runningLog)
        std::fprintf(stderr, "%s", runningLog->report("ended by the report above").c_str());
}

}  // namespace

// An abort (a checked array's index out of range, a failed assertion) prints the log too.
void PrintLogAndAbort(int) {
    PrintLogAtDeath();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void WatchLogAtDeath(const RunLog* log) {
    runningLog = log;
    std::signal(SIGABRT, log ? PrintLogAndAbort : SIG_DFL);
#ifdef TOVALIN_HAS_SANITIZER
    __sanitizer_set_death_callback(log ? PrintLogAtDeath : nullptr);
#endif
}

namespace {

class RandomInputSeeds : public RobustTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomInputSeeds, EveryCheckHoldsAfterEveryAction) {
    const auto base = static_cast<std::uint32_t>(EnvNumber("TOVALIN_ROBUST_SEED_BASE", 0));
    Run(base + GetParam(), EnvNumber("TOVALIN_ROBUST_ACTIONS", 6000), false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSeeds, ::testing::Range<std::uint32_t>(1, 7));

using RandomInput = RobustTest;

// Run by hand only (see the replay line of a failure's report).
TEST_F(RandomInput, DISABLED_Replay) {
    const char* replay = std::getenv("TOVALIN_ROBUST_REPLAY");
    if (!replay || !*replay) GTEST_SKIP() << "set TOVALIN_ROBUST_REPLAY=seed:action";
    char* rest = nullptr;
    const auto seed = static_cast<std::uint32_t>(std::strtoul(replay, &rest, 10));
    const long stop = (rest && *rest == ':') ? std::strtol(rest + 1, nullptr, 10) : 6000;
    Run(seed, stop, true);
}

}  // namespace
}  // namespace tvl::robust
