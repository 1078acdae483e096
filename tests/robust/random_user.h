// A seeded random user: starts the program as main() does and acts on whatever shows, through
// the real input path, answering modal windows and dialogs from the same random stream.
#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "classlib/seams.h"
#include "gesture_player.h"
#include "invariants.h"
#include "run_log.h"
#include "watchdog.h"

namespace tvl {
class TForm;
class TControl;
}  // namespace tvl

namespace tvl::robust {

class Rng {
  public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    // 0 .. n-1 (0 for n = 0).
    std::uint32_t below(std::uint32_t n) { return n ? engine_() % n : 0; }
    bool percent(std::uint32_t p) { return below(100) < p; }
    std::uint32_t raw() { return engine_(); }

  private:
    std::mt19937 engine_;
};

struct RunFigures {
    long actions = 0;
    int startups = 0;
    int exits = 0;
    int modalRuns = 0;
    int messages = 0;
    int fileAnswers = 0;
    int saveAnswers = 0;
    long fedSteps = 0;
    int colourAnswers = 0;
    // Actions on each window, by its id.
    std::map<int, long> actionsOnWindow;
    std::string windowsText() const;
};

class RandomUser {
  public:
    // The input events of one action and how the log names it.
    struct Plan {
        std::string what;
        std::vector<InputStep> steps;
    };
    // An action of a script: its plan, made from the windows as they are when its turn comes.
    using ScriptedAction = std::function<Plan(RandomUser&)>;

    RandomUser(std::uint32_t seed, long actionCount, RunLog& log, Watchdog* watchdog);
    ~RandomUser();
    // Runs the actions; returns the first failure's report, or an empty text.
    std::string run();
    const RunFigures& figures() const { return figures_; }

    // A scripted run: one start-up, these actions in place of random ones, with the same
    // checks after each; modal windows and dialogs are still answered from the seed.
    void setScript(std::vector<ScriptedAction> script);
    // Actions for scripts: a control by window and Tag (at its centre), a list entry (0-based),
    // a menu line by captions (without '&'), a key, a close box.
    Plan click(int window, int tag, int presses = 1);
    Plan clickAt(int window, QPoint client);
    Plan clickListEntry(int window, int tag, int row, int presses = 1);
    Plan chooseMenu(const std::string& menu, const std::string& line);
    Plan pressKey(int window, int key);
    Plan closeBox(int window);
    // File dialogs are answered with these names of the run's folder, in order ("" cancels).
    void answerFilesWith(std::vector<std::string> names);

    void prepareFolder();
    void startProgram();
    void endProgram();
    void installSeams();
    int answerModal(TForm& form);
    void act(TForm* modal);
    void fail(const std::string& failure);

    Plan plan(TForm* modal);
    TForm* pickWindow(TForm* modal);
    TControl* pickControl(TForm& window);
    QPoint pointIn(TForm& window, TControl* control);
    QPoint anywhereIn(TForm& window);
    void planClick(Plan& plan, TForm& window, QPoint client, Qt::MouseButton button, int presses);
    void planDrag(Plan& plan, TForm& window, TControl* from);
    void planKey(Plan& plan, TForm& window);
    void planTyping(Plan& plan, TForm& window);
    void planMenu(Plan& plan);
    void planClose(Plan& plan, TForm& window);
    void planLeave(Plan& plan, TForm& window);

    InputStep mouseStep(TForm& window, QPoint client, int type, Qt::MouseButton button,
                        Qt::MouseButtons held);
    InputStep keyStep(TForm& window, int key, Qt::KeyboardModifiers modifiers, QString text);
    int nextEventTime(int step);

    std::optional<std::string> answerFile(const FileDialogRequest& request);
    std::optional<QColor> answerColour();
    std::string inFolder(const std::string& name) const;

    std::uint32_t seed_;
    long actionCount_;
    RunLog& log_;
    Watchdog* watchdog_;
    Rng rng_;
    GesturePlayer player_;
    QTemporaryDir folder_;
    RunPlace place_;
    RunFigures figures_;
    std::string failure_;
    std::uint32_t clockMs_ = 0;
    int eventTime_ = 1000;
    int savedFiles_ = 0;
    int modalActions_ = 0;
    std::optional<std::deque<ScriptedAction>> script_;
    std::deque<std::string> fileNames_;
};

}  // namespace tvl::robust
