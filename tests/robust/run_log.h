// The actions of a random-input run, kept so that a failure can show what led to it; the
// watchdog thread reads them too.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace tvl::robust {

class RunLog {
  public:
    void startRun(unsigned seed);
    // A new start-up of the program: the lines since the previous one are dropped.
    void programStarted();
    // An action begins; returns its number (1, 2, ... over the whole run).
    long beginAction(const std::string& what);
    // Something that happened during the current action (a message, a resolved target).
    void note(const std::string& what);
    long actions() const;
    unsigned seed() const;
    // Seed, the failing action, the actions since start-up and how to replay them.
    std::string report(const std::string& failure) const;
    // Prints every line as it is added (replay mode).
    void setEcho(bool on) { echo_ = on; }

  private:
    mutable std::mutex mutex_;
    unsigned seed_ = 0;
    long actions_ = 0;
    long startAction_ = 1;
    std::vector<std::string> lines_;
    bool echo_ = false;
};

}  // namespace tvl::robust
