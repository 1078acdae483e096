// Benchmark of the start-up: from process start to the Welcome window shown, offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// The probe is the program built to end as soon as its Welcome window shows.
void StartupToWelcome(benchmark::State& state) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (auto _ : state) {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(TOVALIN_STARTUP_PROBE_PATH), {});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            state.SkipWithError("the start-up probe did not reach the Welcome window");
            break;
        }
    }
}

BENCHMARK(StartupToWelcome)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
