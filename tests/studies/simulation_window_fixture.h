// Fixture of a whole simulation on the offscreen main window: founder clicks and gamete drags
// through mouse events, and window 342's entries and buttons.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>

#include "app/main_window.h"
#include "app/pedigree_windows.h"
#include "classlib/fonts.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "pedigree/pedigree_drawing.h"
#include "studies/colour_window.h"
#include "tests/app/frame_fixture.h"
#include "tests/studies/study_window_checks.h"
#include "toolbox/drawing.h"
#include "toolbox/offscreen.h"
#include "toolbox/random.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_placement.h"

namespace tvl::test {

inline SimulationState& Sim() {
    return SharedData.Simulation;
}
inline const PedigreeData& Ped() {
    return SharedData.Pedigree;
}

class SimulationWindowTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        CopySymbolItems();
        SharedData.App.SimulationMode = 1;
        // A pedigree whose founders have a son and a daughter, so that a father's gamete can
        // meet an offspring of the wrong sex.
        for (int seed = 1; seed < 50; ++seed) {
            SeedRandom(seed);
            SharedData.App.ChooserChoice = 1;
            SharedData.App.ProceedFlag = 1;
            SetUpPedigree(false);
            if (Ped().IndividualSex[3] != Ped().IndividualSex[4]) break;
        }
        ASSERT_NE(Ped().IndividualSex[3], Ped().IndividualSex[4]);
        SharedData.Study.TourOffered = 1;
        SharedData.Study.IntroShownCount = 2;  // no introduction window
        TestSeams().pointer = [this] { return NextPointer(); };
        alerts.clear();
    }

    Point Centre(int i) const {
        const Rect& b = Ped().IndividualBox[i];
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    static QPoint At(Point p) { return QPoint(p.h, p.v); }

    // A click on an individual's symbol.
    void ClickIndividual(int i) {
        script.assign({{Centre(i), false}});
        SendClick(*main, At(Centre(i)));
    }
    // Presses on parent p, moves the pointer through the places (the gamete rides 20 pixels
    // above it, so each place is where the gamete goes) and releases.
    void DragFrom(int p, std::vector<Point> places) {
        script.clear();
        script.insert(script.end(), 2, {Centre(p), true});
        for (Point q : places) script.insert(script.end(), 2, {Point{q.h, q.v + 20}, true});
        script.push_back({script.back().first, false});
        SendMouse(*main, MouseAction::Press, At(Centre(p)));
        SendMouse(*main, MouseAction::Release, At(script.back().first));
    }
    bool Has(int c, int s) const { return Sim().SetPresent[c][s] == 1; }
    // Gives child c its set from parent p, trying again while the gamete is refused.
    void Give(int p, int c) {
        const auto missing = [&] {
            return !Has(c, Ped().IndividualSex[p]) ||
                   (Ped().DoubleLineMatrix[p][c] == 1 && !Has(c, 2));
        };
        for (int attempt = 0; attempt < 8 && missing(); ++attempt) DragFrom(p, {Centre(c)});
    }
    void ClickFounders() {
        for (int i = 1; i <= Ped().IndividualCount; ++i)
            if (Ped().IndividualParents[i][1] == 0) ClickIndividual(i);
    }
    void FillPedigree() {
        ClickFounders();
        for (int c : {3, 4, 5, 6, 7}) {
            Give(Ped().IndividualParents[c][1], c);
            Give(Ped().IndividualParents[c][2], c);
        }
    }
    bool Complete() const {
        for (int i = 1; i <= Ped().IndividualCount; ++i)
            if (!Has(i, 1) || !Has(i, 2)) return false;
        return true;
    }

    // ---- window 342 ----
    TControl* Answer(int tag) { return Item(342, tag); }
    bool AnswerShows(int tag) {
        TControl* c = Answer(tag);
        return c && c->visible();
    }
    void Type(std::array<const char*, 4> entries) {
        for (int k = 0; k < 4; ++k) static_cast<TEdit*>(Answer(51 + k))->setText(entries[k]);
    }
    void Press(int tag) {
        TForm* window = FindWindow(342);
        ASSERT_NE(window, nullptr);
        TControl* button = Answer(tag);
        ASSERT_NE(button, nullptr);
        SendClick(*window, QPoint(button->left() + button->width() / 2,
                                  button->top() + button->height() / 2));
    }
    void PressMainButton(int tag) {
        TControl* button = Item(tag);
        ASSERT_NE(button, nullptr);
        SendClick(*main, QPoint(button->left() + 5, button->top() + 5));
    }
    std::string Caption(int tag) { return Answer(tag) ? Answer(tag)->caption() : ""; }

    int IdenticalUnits(int i) const {
        int n = 0;
        for (int u = 1; u <= Sim().ChromosomeCount; ++u)
            n += Sim().ChromosomeSets[i][1][u] == Sim().ChromosomeSets[i][2][u];
        return n;
    }
    // 2L over 2N for the pair: units sharing both sets count 2, one set 1.
    int SharedHalves(int x, int y) const {
        int n = 0;
        const auto& s = Sim().ChromosomeSets;
        for (int u = 1; u <= Sim().ChromosomeCount; ++u) {
            const int a1 = s[x][1][u], a2 = s[x][2][u], b1 = s[y][1][u], b2 = s[y][2][u];
            if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1))
                n += 2;
            else if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2)
                n += 1;
        }
        return n;
    }

    std::deque<std::pair<Point, bool>> script;
    std::function<void()> onPointer;

    PointerState NextPointer() {
        if (onPointer) onPointer();
        if (script.empty()) return PointerState{main->clientToGlobal(QPoint(0, 0)), false};
        const auto [p, down] = script.front();
        if (script.size() > 1) script.pop_front();
        return PointerState{main->clientToGlobal(At(p)), down};
    }
};

}  // namespace tvl::test
