// Benchmark of the start-up: from process start to the Welcome window shown, side by side with
// a bare Qt program that shows one window with one label. Each iteration runs the two one
// after the other; the counters give the ratio program / bare over the iterations as min,
// median and max, the time reported is the program's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <vector>

namespace {

// Wall time of one run of a program in seconds; negative when it failed.
double RunOnce(const QString& path, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(path, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return -1;
    return clock.nsecsElapsed() * 1e-9;
}

void StartupToWelcome(benchmark::State& state) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool probeFirst = ratios.size() % 2 == 0;
        double probe = 0, bare = 0;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == probeFirst)
                probe = RunOnce(QStringLiteral(TOVALIN_STARTUP_PROBE_PATH), environment);
            else
                bare = RunOnce(QStringLiteral(BARE_QT_LABEL_PATH), environment);
        }
        if (probe < 0 || bare <= 0) {
            state.SkipWithError("a start-up program did not reach its window");
            break;
        }
        state.SetIterationTime(probe);
        ratios.push_back(probe / bare);
    }
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_max"] = ratios.back();
}

BENCHMARK(StartupToWelcome)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
