// Plays the input events of one action; a polled loop that the program runs in the middle of
// an action (a drag, a trace) gets the action's remaining events while it waits.
#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tvl::robust {

// One input event, found and sent when its turn comes.
using InputStep = std::function<void()>;

class GesturePlayer : public QObject {
  public:
    GesturePlayer();

    // Sends the steps in order and lets posted events run after each. A step may open a
    // modal window: its run is a new level, and this action's remaining steps wait for it.
    void play(std::vector<InputStep> steps);
    // A modal run begins (the steps still due from outside are sent first) or ends.
    void enterLevel();
    void leaveLevel();
    int level() const { return static_cast<int>(levels_.size()) - 1; }
    // Forgets every level (the program has ended).
    void reset();
    // Steps sent from inside the program's own waiting loops.
    long fedSteps() const { return fedSteps_; }
    // Told what the player does on its own.
    std::function<void(const std::string&)> note;

  private:
    struct Level {
        std::deque<InputStep> steps;
        int sending = 0;
    };
    void runNext(Level& level);
    void feed();

    std::vector<std::unique_ptr<Level>> levels_;
    QTimer feeder_;
    long fedSteps_ = 0;
};

}  // namespace tvl::robust
