// The watchdog thread: prints the run's report and ends the process when an action hangs.
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace tvl::robust {

namespace {

// Measures, on a thread of its own, the time since the latest action began, and past the limit
// prints the log's report and ends the process. The steady clock keeps changes of the system time
// out of that measure.
long Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Watchdog::Watchdog(const RunLog& log, std::chrono::milliseconds limit)
    : log_(log), limit_(limit), lastBegin_(Now()), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the current wait early, so join need not sit out the 200 ms.
    wake_.notify_all();
    thread_.join();
}

void Watchdog::actionBegins() {
    lastBegin_ = Now();
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, std::chrono::milliseconds(200));
        if (stopping_) break;
        if (Now() - lastBegin_ <= limit_.count()) continue;
        const std::string report = log_.report("the action did not return within " +
                                               std::to_string(limit_.count()) + " ms");
        std::fprintf(stderr, "%s", report.c_str());
        std::fflush(stderr);
        // Skips destructors and exit handlers, which could block on the hung thread.
        std::_Exit(3);
    }
}

}  // namespace tvl::robust
