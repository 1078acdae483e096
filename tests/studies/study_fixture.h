// Fixture of the study tests: the main window with a stored pedigree in calculation mode, the
// study bar, scripted modal answers and a scripted mouse for the traces.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "../app/frame_fixture.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_procedures.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"

namespace tvl::test {

class StudyTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        CopySymbolItems();
        SharedData.App.SimulationMode = 0;
        // The introduction to measuring gene sharing has been seen twice: no window 400.
        SharedData.Study.IntroShownCount = 2;
        TestSeams().pointer = [this] { return NextPointer(); };
    }

    // Stored pedigree k (1 first cousins, 2 sib mating, 3 multiple mating, 4 selfing), analysed
    // and drawn for calculation.
    void Load(int k) {
        ASSERT_EQ(LoadStoredPedigree(k), PedigreeFault::None);
        AnalysePedigree();
        RedrawIndividualSymbols();
        DrawDescentLines();
    }

    // The pedigree drawn four individuals a row, analysed for calculation.
    void UseGridPedigree(const PedigreeData& pedigree) {
        SharedData.Pedigree = pedigree;
        PedigreeData& ped = SharedData.Pedigree;
        for (int i = 1; i <= ped.IndividualCount; ++i) {
            const int row = (i - 1) / 4, column = (i - 1) % 4;
            ped.IndividualBox[i] =
                Rect{40 + 110 * column, 15 + 70 * row, 72 + 110 * column, 47 + 70 * row};
        }
        AnalysePedigree();
        RedrawIndividualSymbols();
    }

    void ClickSymbol(int i) { Command(320 + i, 753); }
    void StartSharing() { Command(910, 753); }
    void StartInbreeding() { Command(920, 753); }
    void ChoosePair(int p, int q) {
        ClickSymbol(p);
        ClickSymbol(q);
    }

    Point Centre(int i) {
        const Rect& box = SharedData.Pedigree.IndividualBox[i];
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    // The mouse stays at p with the button up.
    void MouseAt(Point p) { script.assign({{p, false}}); }
    // Presses on the command's item (a symbol or a marker) over the centre of the first
    // individual, moves over the centres of the others and releases on the last.
    void Trace(std::initializer_list<int> individuals, int pressedTag = 0) {
        script.clear();
        for (int i : individuals) script.insert(script.end(), 2, {Centre(i), true});
        script.push_back({script.back().first, false});
        MouseIsDown = 1;
        Command(pressedTag ? pressedTag : 320 + *individuals.begin(), 753);
    }

    std::string Prompt() {
        TControl* label = Item(210, 50);
        return label ? label->caption() : "(no study bar)";
    }
    bool StudyBarShows(int tag) {
        TControl* item = Item(210, tag);
        return item && item->visible();
    }
    std::string Traced(int row) {
        const PathwayTables& t = SharedData.Pathways;
        std::string text;
        for (int k = 1; k <= t.TracedLength[row]; ++k)
            text += (k > 1 ? "-" : "") + std::to_string(t.TracedPathways[row][k]);
        return text;
    }
    std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : alerts) texts.push_back(text);
        return texts;
    }

    std::deque<std::pair<Point, bool>> script;

  private:
    PointerState NextPointer() {
        if (script.empty()) return PointerState{main->clientToGlobal(QPoint(0, 0)), false};
        const auto [p, down] = script.front();
        if (script.size() > 1) script.pop_front();
        return PointerState{main->clientToGlobal(QPoint(p.h, p.v)), down};
    }
};

}  // namespace tvl::test
