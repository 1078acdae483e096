// Fixture of the editor's window tests: the main window with its symbols, the editor open in
// calculation mode, and a scripted mouse for the drags.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "../app/frame_fixture.h"
#include "pedigree/pedigree_check.h"
#include "pedigree/pedigree_editor.h"
#include "toolbox/item_helpers.h"

namespace tvl::test {

class EditorTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        CopySymbolItems();
        for (int tag = 321; tag <= 360; ++tag) {
            BeginItemPicture(tag);
            EndItemPicture(tag, false);
        }
        SharedData.App.SimulationMode = 0;
        SharedData.Editor.EditingPedigree = 1;
        SharedData.Editor.CanvasAddsIndividuals = 1;
        OpenToolPalette(1);
        TestSeams().pointer = [this] { return NextPointer(); };
        TestSeams().modalResponder = [this](TForm& form) { return RecordModal(form); };
    }

    // The mouse stays at p with the button up.
    void MouseAt(Point p) { script.assign({{p, false}}); }
    // A press at from, moves through the points with the button down, the release at the last.
    // Each state stands twice, since a turn of a loop reads the pointer twice.
    void Drag(Point from, std::initializer_list<Point> through) {
        script.clear();
        script.insert(script.end(), 2, {from, true});
        for (Point p : through) script.insert(script.end(), 2, {p, true});
        script.push_back({script.back().first, false});
    }

    void AddAt(int tool, Point p) {
        SetToolState(tool);
        MouseAt(p);
        Command(850, 753);
    }
    void ClickSymbol(int i) { Command(320 + i, 753); }
    // A line drawn with the Line tool from the parent's symbol to the point.
    void DrawLine(int parent, Point to) {
        SetToolState(3);
        const Rect& box = SharedData.Pedigree.IndividualBox[parent];
        Drag({box.left + 16, box.top + 16}, {{to.h, to.v - 10}, to});
        ClickSymbol(parent);
    }

    std::string Caption(int tag) { return Menu(tag)->caption(); }
    bool SoundPedigree() { return CheckPedigree(SharedData.Pedigree) == PedigreeFault::None; }

    std::deque<std::pair<Point, bool>> script;
    // Called at every read of the pointer, so a test can look at the window during a drag.
    std::function<void()> onPointer;
    std::vector<std::pair<int, std::string>> notices;  // window and label 41
    // The hit that ends a modal run of a window; 1000 (OK) when none is given.
    std::map<int, int> modalHits;

  private:
    PointerState NextPointer() {
        if (onPointer) onPointer();
        if (script.empty()) return PointerState{main->clientToGlobal(QPoint(0, 0)), false};
        const auto [p, down] = script.front();
        if (script.size() > 1) script.pop_front();
        return PointerState{main->clientToGlobal(QPoint(p.h, p.v)), down};
    }
    int RecordModal(TForm& form) {
        std::string label;
        for (int i = 0; i < form.componentCount(); ++i)
            if (auto* item = qobject_cast<TControl*>(form.component(i)); item && item->tag() == 41)
                label = item->caption();
        notices.emplace_back(form.tag(), label);
        const auto given = modalHits.find(form.tag());
        const int modalHit = given == modalHits.end() ? 1000 : given->second;
        if (modalHit == 1000) return mrOk;
        for (int i = 0; i < form.componentCount(); ++i)
            if (form.component(i)->tag() == modalHit) DialogClick(form.component(i));
        return 0;
    }
};

}  // namespace tvl::test
