// Benchmark of drag steps together with the repaint each step causes, on the main window with
// a stored pedigree drawn: the item drag, the editor's move and line drags, pathway tracing and
// the gamete drag of simulation mode.
// The real loops run on a scripted pointer that moves at every read; the time from the first
// move to the release is divided by the moves made.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

#include "app/command_dispatcher.h"
#include "app/init_shared_data.h"
#include "app/pedigree_windows.h"
#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/input_simulation.h"
#include "classlib/seams.h"
#include "forms/window_registry.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editor.h"
#include "pedigree/pedigree_procedures.h"
#include "state/shared_data.h"
#include "toolbox/events.h"
#include "toolbox/item_helpers.h"
#include "toolbox/random.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {
namespace {

constexpr int kMoves = 300;
constexpr int kFirstCousins = 1;
constexpr int kSibMating = 2;

// The pointer: pressed at a point, then moved along the path once per turn of the loop
// (a turn reads the pointer readsPerTurn times), back at the start for the release. The
// clock runs from the first move to the release.
struct ScriptedDrag {
    TForm* window = nullptr;
    QPoint start;
    std::function<QPoint(int)> path;
    int readsPerTurn = 1;
    int reads = 0;
    QElapsedTimer clock;
    qint64 elapsedNs = 0;

    PointerState read() {
        const bool firstOfTurn = reads % readsPerTurn == 0;
        const int move = reads++ / readsPerTurn;
        if (firstOfTurn && move == 1) clock.start();
        if (firstOfTurn && move == kMoves + 1) elapsedNs = clock.nsecsElapsed();
        const QPoint at = (move == 0 || move >= kMoves) ? start : start + path(move);
        return PointerState{window->clientToGlobal(at), move <= kMoves};
    }
};

// The main window as the program shows it after start-up, the pedigree drawn.
class Program {
  public:
    static Program& instance() {
        static Program program;
        return program;
    }
    TForm* main = nullptr;

    void command(int tag, int window) {
        ToolboxGlobals.CommandTag = ToolboxGlobals.ItemHit = tag;
        ToolboxGlobals.CommandMenu = ToolboxGlobals.ClickSource = window;
        DoCommand();
    }
    void load(int k, bool editing) {
        SharedData.Editor.EditingPedigree = 0;
        LoadStoredPedigree(k);
        AnalysePedigree();
        SharedData.Editor.EditingPedigree = editing ? 1 : 0;
        SharedData.Editor.CanvasAddsIndividuals = editing ? 1 : 0;
        RedrawIndividualSymbols();
        DrawDescentLines();
        main->updateNow();
    }
    QPoint centre(int i) const {
        const Rect& box = SharedData.Pedigree.IndividualBox[i];
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    // Runs one drag and gives the nanoseconds per move, repaints included.
    double drag(QPoint start, std::function<QPoint(int)> path, int readsPerTurn,
                const std::function<void()>& run) {
        ScriptedDrag script{main, start, std::move(path), readsPerTurn, 0, {}, 0};
        TestSeams().pointer = [&script] { return script.read(); };
        MouseIsDown = 1;
        run();
        QCoreApplication::processEvents();
        TestSeams().pointer = nullptr;
        return double(script.elapsedNs) / kMoves;
    }

  private:
    Program() {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        RegisterWindowDefinitions();
        main = CreateMainWindow();
        SharedData = SharedDataRecord{};
        ToolboxCall(tbInitToolbox);
        InitSharedData();
        InstallCommandDispatcher();
        // The coancestry question on a pair with many pathways goes on to the study.
        TestSeams().modalResponder = [](TForm& form) {
            return form.tag() == 335 ? mrCancel : mrOk;
        };
        TestSeams().exitHook = [](int) {};
        TestSeams().alertSink = [](AlertKind, const std::string&) {};
        for (int tag = 322; tag <= 360; ++tag) {
            ToolboxCall(tbSetTemplateItem, 753, 0, 0, 321);
            ToolboxCall(tbCloneItem);
            ToolboxCall(tbSetItemTag, 0, tag);
        }
        for (int tag = 321; tag <= 360; ++tag) {
            BeginItemPicture(tag);
            EndItemPicture(tag, false);
        }
        SharedData.App.SimulationMode = 0;
        SharedData.Study.IntroShownCount = 2;
        main->setClientSize(1024, 718);
        main->show();
        QCoreApplication::processEvents();
    }
};

// Small moves back and forth, as a hand that holds the button jitters.
QPoint Jitter(int move) {
    return QPoint((move % 8) < 4 ? 2 * (move % 4) : 8 - 2 * (move % 4), move % 3);
}

// The time reported is the time of one move.
void Report(benchmark::State& state, double nsPerMove) {
    if (nsPerMove <= 0) state.SkipWithError("the drag's loop did not run");
    state.SetIterationTime(nsPerMove * 1e-9);
}

void EditorMove(benchmark::State& state) {
    Program& p = Program::instance();
    p.load(kSibMating, true);
    OpenToolPalette(1);
    SetToolState(4);
    const int k = 11;
    for (auto _ : state) {
        const double ns = p.drag(p.centre(k), Jitter, 2, [&] { p.command(320 + k, 753); });
        Report(state, ns);
    }
}

void EditorLine(benchmark::State& state) {
    Program& p = Program::instance();
    p.load(kSibMating, true);
    OpenToolPalette(1);
    SetToolState(3);
    const int i = 9;
    const auto away = [](int move) { return QPoint(move % 60, 20 + (move % 40)); };
    for (auto _ : state) {
        const double ns = p.drag(p.centre(i), away, 2, [&] { p.command(320 + i, 753); });
        Report(state, ns);
    }
}

void ItemDrag(benchmark::State& state) {
    Program& p = Program::instance();
    p.load(kSibMating, false);
    const int i = 5;
    const auto across = [](int move) { return QPoint(move % 200, (move / 2) % 90); };
    for (auto _ : state) {
        const double ns = p.drag(p.centre(i), across, 1, [&] {
            ToolboxCall(tbGetItem, 753, 0, 0, 320 + i);
            ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 2);
        });
        Report(state, ns);
    }
}

// Pressed on a cousin: jittering on the symbol, or sweeping to the parent and back so that
// a step is drawn and taken back every 23 moves.
void Tracing(benchmark::State& state) {
    Program& p = Program::instance();
    p.load(kFirstCousins, false);
    p.command(910, 753);  // study gene sharing
    p.command(320 + 3, 753);
    p.command(320 + 4, 753);
    const QPoint toParent = p.centre(1) - p.centre(3);
    const auto sweep = [toParent](int move) {
        const int phase = move % 46;
        return toParent * (phase < 23 ? phase : 46 - phase) / 23;
    };
    const bool sweeping = state.range(0) == 1;
    for (auto _ : state) {
        const double ns = p.drag(p.centre(3), sweeping ? std::function<QPoint(int)>(sweep) : Jitter,
                                 2, [&] { p.command(320 + 3, 753); });
        Report(state, ns);
    }
    p.command(910, 753);  // the study ends
}

// A founder's gamete carried about above the pedigree and brought back, in simulation mode
// with the founders' genotypes given.
void GameteDrag(benchmark::State& state) {
    Program& p = Program::instance();
    SharedData.App.SimulationMode = 1;
    SharedData.Study.TourOffered = 1;
    SeedRandom(1);
    SharedData.App.ChooserChoice = 1;
    SharedData.App.ProceedFlag = 1;
    SetUpPedigree(false);
    const auto at = [&p](int i) { return p.centre(i); };
    for (int i = 1; i <= SharedData.Pedigree.IndividualCount; ++i)
        if (SharedData.Pedigree.IndividualParents[i][1] == 0) SendClick(*p.main, at(i));
    const int parent = 1;
    const auto wander = [](int move) { return QPoint(move % 50, -(move % 30)); };
    for (auto _ : state) {
        const double ns = p.drag(at(parent), wander, 2, [&] {
            SendMouse(*p.main, MouseAction::Press, at(parent));
            SendMouse(*p.main, MouseAction::Release, at(parent));
        });
        Report(state, ns);
    }
    SharedData.App.SimulationMode = 0;
}

BENCHMARK(ItemDrag)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorMove)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorLine)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tracing)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameteDrag)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tvl

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
