// The action log of a random-input run.
#include "run_log.h"

#include <cstdio>

namespace tvl::robust {

// Collects numbered actions and indented notes under one mutex, so that another thread can take a
// report while lines are being added. A new run resets the count and the lines; a new program
// start drops the lines but lets the numbers run on, so a report shows the steps since the latest
// start under their run-wide numbers.
void RunLog::startRun(unsigned seed) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    actions_ = 0;
    lines_.clear();
}

void RunLog::programStarted() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    // After 40 actions the next one is 41.
    startAction_ = actions_ + 1;
    lines_.push_back("-- program started before action " + std::to_string(startAction_));
    if (echo_) std::fprintf(stderr, "%s\n", lines_.back().c_str());
}

long RunLog::beginAction(const std::string& what) {
    std::lock_guard lock(mutex_);
    ++actions_;
    lines_.push_back("#" + std::to_string(actions_) + " " + what);
    if (echo_) std::fprintf(stderr, "%s\n", lines_.back().c_str());
    return actions_;
}

void RunLog::note(const std::string& what) {
    std::lock_guard lock(mutex_);
    lines_.push_back("     " + what);
    if (echo_) std::fprintf(stderr, "%s\n", lines_.back().c_str());
}

long RunLog::actions() const {
    std::lock_guard lock(mutex_);
    return actions_;
}

unsigned RunLog::seed() const {
    std::lock_guard lock(mutex_);
    return seed_;
}

std::string RunLog::report(const std::string& failure) const {
    std::lock_guard lock(mutex_);
    std::string text = "random-input run failed: seed " + std::to_string(seed_) + ", action " +
                       std::to_string(actions_) + "\n  " + failure + "\n" +
                       "actions since the program started:\n";
    for (const std::string& line : lines_) text += line + "\n";
    // Seed 7 failing in action 120 gives "7:120", since the count already includes the action in
    // progress.
    text += "replay: TOVALIN_ROBUST_REPLAY=" + std::to_string(seed_) + ":" +
            std::to_string(actions_) +
            " QT_QPA_PLATFORM=offscreen tests/robust/robust_tests"
            " --gtest_also_run_disabled_tests --gtest_filter='*Replay'\n";
    return text;
}

}  // namespace tvl::robust
