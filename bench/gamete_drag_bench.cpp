// Benchmark of one step of the gamete drag on a main-window-sized window: the sprite's last
// place restored from the saved window, the sprite drawn at its new place by AND. The floor
// beside it puts the same rectangle on the window with a plain copy.
#include <benchmark/benchmark.h>

#include <QImage>

#include "classlib/application.h"
#include "classlib/form.h"
#include "toolbox/offscreen.h"
#include "toolbox/toolbox_globals.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
// A gamete row of 23 letters: the parent's box inset by 3 and 16.
const tvl::Rect kSprite{0, 0, 167, 11};

class DragWindow {
  public:
    // The application comes before any window.
    DragWindow() : window_((tvl::TApplication::instance(), 753)) {
        tvl::ToolboxProgram.MainWindowId = 753;
        tvl::ToolboxProgram.UsableWidth = kWidth;
        tvl::ToolboxProgram.UsableHeight = kHeight;
        window_.setClientSize(kWidth, kHeight);
        window_.show();
        tvl::InitWorlds();
        const tvl::Rect port{0, 0, kWidth, kHeight};
        tvl::NewGWorld(background_, 0, port);
        tvl::CopyBits(tvl::ToolboxGlobals.ThePort, background_, port, port, 0);
        tvl::NewGWorld(sprite_, 0, kSprite);
        tvl::WorldBitmaps[2].fill(Qt::white);
        for (int x = 2; x < 160; x += 7) tvl::WorldBitmaps[2].setPixel(x, 5, qRgb(200, 0, 0));
    }
    ~DragWindow() {
        tvl::DisposeGWorld(sprite_);
        tvl::DisposeGWorld(background_);
    }
    tvl::Rect Place(int step) const {
        const int h = 100 + (step * 3) % 800, v = 100 + step % 600;
        return tvl::Rect{h, v, h + kSprite.right, v + kSprite.bottom};
    }
    tvl::GWorldPtr background_ = nullptr;
    tvl::GWorldPtr sprite_ = nullptr;

  private:
    tvl::TForm window_;
};

void GameteDragStep(benchmark::State& state) {
    DragWindow drag;
    tvl::Rect old = drag.Place(0);
    int step = 0;
    for (auto _ : state) {
        const tvl::Rect current = drag.Place(++step);
        tvl::CopyBits(drag.background_, tvl::ToolboxGlobals.ThePort, old, old, 0);
        tvl::CopyBits(drag.sprite_, tvl::ToolboxGlobals.ThePort, kSprite, current, 1);
        old = current;
    }
}
BENCHMARK(GameteDragStep);

// The floor: one plain copy of the sprite's rectangle onto the window.
void PlainSpriteCopy(benchmark::State& state) {
    DragWindow drag;
    int step = 0;
    for (auto _ : state) {
        const tvl::Rect current = drag.Place(++step);
        tvl::CopyBits(drag.sprite_, tvl::ToolboxGlobals.ThePort, kSprite, current, 0);
    }
}
BENCHMARK(PlainSpriteCopy);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
