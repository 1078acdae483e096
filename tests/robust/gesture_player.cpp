// Playing the steps of an action, and feeding them to the program's own waiting loops.
#include "gesture_player.h"

#include <QApplication>
#include <QCoreApplication>

#include "real_input.h"

namespace tvl::robust {

GesturePlayer::GesturePlayer() {
    reset();
    // Every turn of any event loop feeds the innermost action whose step is still being
    // handled: the program is then waiting inside that step for more input.
    feeder_.setInterval(0);
    QObject::connect(&feeder_, &QTimer::timeout, this, [this] { feed(); });
    feeder_.start();
}

void GesturePlayer::reset() {
    levels_.clear();
    levels_.push_back(std::make_unique<Level>());
}

// Input already on its way when a modal window opens reaches the windows as they are now:
// the new level sends the outer action's remaining steps first.
void GesturePlayer::enterLevel() {
    auto inner = std::make_unique<Level>();
    inner->steps = std::move(levels_.back()->steps);
    levels_.back()->steps.clear();
    levels_.push_back(std::move(inner));
    play({});
}

void GesturePlayer::leaveLevel() {
    if (levels_.size() > 1) levels_.pop_back();
}

void GesturePlayer::runNext(Level& level) {
    InputStep step = std::move(level.steps.front());
    level.steps.pop_front();
    struct Sending {
        Level& level;
        explicit Sending(Level& l) : level(l) { ++level.sending; }
        ~Sending() { --level.sending; }
    } sending(level);
    step();
}

void GesturePlayer::play(std::vector<InputStep> steps) {
    Level& level = *levels_.back();
    for (InputStep& step : steps) level.steps.push_back(std::move(step));
    while (!level.steps.empty()) {
        runNext(level);
        QCoreApplication::processEvents();
    }
}

// A popup that Qt runs in a loop of its own (a text box's context menu) waits for an answer
// once the action's steps are spent: the user presses Escape, as a person would.
void GesturePlayer::feed() {
    Level& level = *levels_.back();
    if (level.sending == 0 || Turning()) return;
    if (!level.steps.empty()) {
        ++fedSteps_;
        runNext(level);
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
        if (note) note("Escape to a popup menu");
        ++level.sending;
        RealKey(popup, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        RealKey(popup, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        --level.sending;
    }
}

}  // namespace tvl::robust
