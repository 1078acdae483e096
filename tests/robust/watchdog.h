// Fails a random-input run whose current action does not return in time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "run_log.h"

namespace tvl::robust {

class Watchdog {
  public:
    Watchdog(const RunLog& log, std::chrono::milliseconds limit);
    ~Watchdog();
    // Called as each action begins: the clock starts again.
    void actionBegins();

  private:
    void watch();

    const RunLog& log_;
    std::chrono::milliseconds limit_;
    std::atomic<long> lastBegin_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tvl::robust
