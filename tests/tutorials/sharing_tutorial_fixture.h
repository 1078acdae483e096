// Fixture of the gene-sharing tutorial tests: scripted runs of windows 401 and 402.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "tests/app/frame_fixture.h"
#include "tutorials/sharing_tutorial.h"

namespace tvl::test {

// Ends a run as the window's close box does.
inline constexpr int kCloseBox = -1;
// Ends a run with the Enter key.
inline constexpr int kEnterKey = -2;

// One modal run: look at (or change) the window, then press the button with this Tag.
struct Step {
    int press;
    std::function<void(TForm&)> look;
};

inline TControl* Find(TForm& form, int tag) {
    for (int i = 0; i < form.componentCount(); ++i)
        if (auto* control = qobject_cast<TControl*>(form.component(i));
            control && control->tag() == tag)
            return control;
    return nullptr;
}
inline std::string Caption(TForm& form, int tag) {
    TControl* control = Find(form, tag);
    return control ? control->caption() : "(none)";
}
inline bool Visible(TForm& form, int tag) {
    TControl* control = Find(form, tag);
    return control && control->visible();
}
inline std::set<int> VisibleTags(TForm& form) {
    std::set<int> tags;
    for (int i = 0; i < form.componentCount(); ++i)
        if (auto* control = qobject_cast<TControl*>(form.component(i));
            control && control->tag() != 0 && control->visible())
            tags.insert(control->tag());
    return tags;
}
inline TCheckBox* Box(TForm& form) {
    return qobject_cast<TCheckBox*>(Find(form, 920));
}

class SharingTutorialTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestSeams().modalResponder = [this](TForm& form) { return Respond(form); };
    }

    void Script(std::vector<Step> script) { steps.assign(script.begin(), script.end()); }
    // A script that only presses buttons.
    void Press(std::initializer_list<int> tags) {
        steps.clear();
        for (int tag : tags) steps.push_back({tag, nullptr});
    }

    std::deque<Step> steps;
    std::vector<int> windowsRun;  // the window of every modal run, in order
    std::vector<std::string> pressNotVisible;
    std::vector<int> enterIgnored;  // windows whose run Enter did not end

  private:
    // Presses only what the student can see; once the script is done every run is closed.
    int Respond(TForm& form) {
        windowsRun.push_back(form.tag());
        if (steps.empty()) return mrCancel;
        Step step = steps.front();
        steps.pop_front();
        if (step.press == kEnterKey) form.show();  // as in the modal run, for the focus
        if (step.look) step.look(form);
        if (step.press == kCloseBox) return mrCancel;
        if (step.press == kEnterKey) {
            SendKey(form, KeyCode::Enter);
            if (form.modalResult() == mrNone) enterIgnored.push_back(form.tag());
            return form.modalResult();
        }
        TControl* button = Find(form, step.press);
        if (!button || !button->visible()) {
            pressNotVisible.push_back(std::to_string(form.tag()) + "/" +
                                      std::to_string(step.press));
            return mrCancel;
        }
        if (auto* plain = qobject_cast<TButton*>(button); plain && step.press == 1000) return mrOk;
        DialogClick(button);
        return 0;
    }
};

}  // namespace tvl::test
