// Benchmark of one step of the item drag (restore the previous place, draw the sprite) on a
// main-window-sized window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "classlib/application.h"
#include "classlib/form.h"
#include "toolbox/item_drag.h"

namespace {

// The window, background and keyed sprite are built once before the timed loop, so an iteration
// measures little more than MoveDragSprite.
void DragStep(benchmark::State& state) {
    tvl::TApplication::instance();
    tvl::TForm window(753);
    window.setClientSize(1024, 768);
    window.show();
    QImage background(1024, 768, QImage::Format_RGB32);
    background.fill(Qt::lightGray);
    QImage sprite(60, 16, QImage::Format_RGB32);
    sprite.fill(Qt::white);
    // The temporary painter ends with this statement, so the drawing is complete before
    // KeyedSprite reads the image.
    QPainter(&sprite).fillRect(2, 2, 40, 12, Qt::black);
    const QImage keyed = tvl::KeyedSprite(sprite, true);
    QRect previous(100, 100, 60, 16);
    int step = 0;
    for (auto _ : state) {
        ++step;
        // Step 1 gives (103, 101); at step 300 x is back at 100 while y is 400. The position stays
        // within x 100 to 997 and y 100 to 699.
        const QRect current(100 + (step * 3) % 900, 100 + step % 600, 60, 16);
        tvl::MoveDragSprite(window, background, keyed, previous, current);
        previous = current;
    }
}
BENCHMARK(DragStep);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
