// Fixture of the start-up tests: fresh main window, injected screen, scripted modal runs.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "classlib/seams.h"
#include "classlib/windowed_controls.h"
#include "forms/window_registry.h"
#include "state/shared_data.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_globals.h"

namespace tvl::test {

// What the user does in one modal run: returns the modal result, or 0 when a clicked
// button has ended the run.
using UserAction = std::function<int(TForm&)>;

// Raised when a window opens that the script did not expect; ends the start-up.
struct ScriptEnded {};

template <class Control>
Control* Find(TForm& window, int tag) {
    for (int i = 0; i < window.componentCount(); ++i)
        if (auto* control = qobject_cast<Control*>(window.component(i));
            control && control->tag() == tag)
            return control;
    return nullptr;
}

// ---- user actions ----

// A click on a visible, enabled button: its handler runs, or its own modal result ends the
// run. A hidden button cannot be clicked and the run is reported as stuck.
inline UserAction Press(int tag) {
    return [tag](TForm& window) -> int {
        auto* button = Find<TButton>(window, tag);
        if (!button || !button->visible() || !button->enabled()) {
            ADD_FAILURE() << "window " << window.tag() << " has no usable button " << tag;
            throw ScriptEnded{};
        }
        if (button->onClick) {
            button->onClick(button);
            return 0;
        }
        return button->modalResult();
    };
}
inline UserAction PressOk() {
    return Press(1000);
}
inline UserAction CloseBox() {
    return [](TForm&) { return mrCancel; };
}
// Selects entry k (1-based) of the visible list with a click, as the list reports it.
inline TListBox* VisibleList(TForm& chooser) {
    for (int tag : {49, 50})
        if (auto* list = Find<TListBox>(chooser, tag); list && list->visible()) return list;
    return nullptr;
}
inline UserAction ClickEntry(int k, UserAction then) {
    return [k, then](TForm& window) {
        TListBox* list = VisibleList(window);
        list->setItemIndex(k - 1);
        if (list->onClick) list->onClick(list);
        return then(window);
    };
}
inline UserAction ChooseEntry(int k) {
    return ClickEntry(k, PressOk());
}
inline UserAction DoubleClickEntry(int k) {
    return [k](TForm& window) {
        TListBox* list = VisibleList(window);
        list->setItemIndex(k - 1);
        list->onDblClick(list);
        return 0;
    };
}
// Shows the window as its modal run does and types the keys, each to the control that has
// them; a key that presses a button ends the run.
inline UserAction TypeKeys(std::vector<KeyCode> keys) {
    return [keys](TForm& window) {
        window.show();
        window.activate();
        QCoreApplication::processEvents();
        for (KeyCode key : keys) SendKey(window, key);
        return mrNone;
    };
}
// Looks at the window before acting.
inline UserAction Inspect(std::function<void(TForm&)> look, UserAction then) {
    return [look, then](TForm& window) {
        look(window);
        return then(window);
    };
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        SharedData = SharedDataRecord{};
        ScreenIs(1280, 1024, 96);
        TestSeams().seed = 0;
        TestSeams().clock = [this] { return clock += 17; };
        TestSeams().alertSink = [this](AlertKind, const std::string& text) {
            alerts.push_back(text);
        };
        TestSeams().exitHook = [this](int) { ++exits; };
        TestSeams().modalResponder = [this](TForm& window) { return Answer(window); };
        RegisterWindowDefinitions();
        main = CreateMainWindow();
    }
    void TearDown() override {
        SetDoCommand(nullptr);
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSeams();
        ResetToolboxGlobals();
    }

    void ScreenIs(int width, int height, int dpi) {
        TestSeams().screen = ScreenInfo{width, height, dpi};
    }

    // The windows the script answers step by step; any other window is closed with OK.
    void Script(std::vector<std::pair<int, UserAction>> steps) {
        script.assign(steps.begin(), steps.end());
    }
    // Runs the whole start-up; false when the script ran out or the program ended.
    bool Start() {
        try {
            StartUp();
        } catch (const ScriptEnded&) {
            return false;
        } catch (const ProgramExit&) {
            return false;
        }
        EXPECT_TRUE(script.empty()) << script.size() << " scripted steps left";
        return true;
    }
    // A start-up that ends with entry k of the chooser in the given mode.
    bool StartWith(int k, bool calculation = false) {
        std::vector<std::pair<int, UserAction>> steps = {{240, PressOk()}};
        steps.emplace_back(205, calculation ? Press(950) : PressOk());
        steps.emplace_back(300, ChooseEntry(k));
        Script(steps);
        return Start();
    }

    // ---- looking at the main window ----

    TControl* MainItem(int tag) { return Find<TControl>(*main, tag); }
    bool Shown(int tag) {
        TControl* item = MainItem(tag);
        return item && item->visible();
    }
    TMenuItem* Menu(int tag) { return Find<TMenuItem>(*main, tag); }
    bool Enabled(int tag) { return Menu(tag)->enabled(); }
    bool Checked(int tag) { return Menu(tag)->checked(); }

    int Answer(TForm& window) {
        opened.push_back(window.tag());
        if (!kScripted.count(window.tag())) return mrOk;
        if (script.empty()) {
            ADD_FAILURE() << "window " << window.tag() << " opened after the script ended";
            throw ScriptEnded{};
        }
        auto [expected, action] = script.front();
        script.pop_front();
        if (expected != window.tag()) {
            ADD_FAILURE() << "expected window " << expected << ", got " << window.tag();
            throw ScriptEnded{};
        }
        return action(window);
    }

    inline static const std::set<int> kScripted = {204, 205, 240, 300, 798};
    TForm* main = nullptr;
    std::deque<std::pair<int, UserAction>> script;
    std::vector<int> opened;
    std::vector<std::string> alerts;
    int exits = 0;
    std::uint32_t clock = 0;
};

}  // namespace tvl::test
