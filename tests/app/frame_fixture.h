// Fixture of the frame's window tests: the main window in its start state, scripted modal runs.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/command_dispatcher.h"
#include "app/init_shared_data.h"
#include "classlib/application.h"
#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "classlib/seams.h"
#include "forms/window_registry.h"
#include "state/shared_data.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl::test {

// One modal run as the user saw it: the window and the caption of its label 40.
struct ModalRun {
    int window;
    std::string label40;
};

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        // The screen the program's windows are placed on: the usable screen's size.
        TestSeams().screen = ScreenInfo{ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight};
        RegisterWindowDefinitions();
        main = CreateMainWindow();
        SharedData = SharedDataRecord{};
        ToolboxCall(tbInitToolbox);
        InitSharedData();
        InstallCommandDispatcher();
        TestSeams().alertSink = [this](AlertKind kind, const std::string& text) {
            alerts.emplace_back(kind, text);
        };
        TestSeams().exitHook = [this](int) { ++exits; };
        TestSeams().modalResponder = [this](TForm& form) { return Answer(form); };
        TestSeams().clock = [this] { return clockMs += 50; };
    }
    void TearDown() override {
        SetDoCommand(nullptr);
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSeams();
        ResetToolboxGlobals();
    }

    // The symbols of individuals 2..40, copied from the first as the program copies them at
    // start-up.
    void CopySymbolItems() {
        for (int tag = 322; tag <= 360; ++tag) {
            ToolboxCall(tbSetTemplateItem, 753, 0, 0, 321);
            ToolboxCall(tbCloneItem);
            ToolboxCall(tbSetItemTag, 0, tag);
        }
    }

    // The next modal runs end with these hits: 1000 OK, 990 Cancel, else a button's Tag.
    void AnswerModals(std::initializer_list<int> hits) { answers.assign(hits); }

    TControl* Item(int window, int tag) {
        ToolboxCall(tbGetItem, window, 0, 0, tag);
        return ToolboxGlobals.ItemIndex == 0 ? nullptr : CurrentItem.data();
    }
    TControl* Item(int tag) { return Item(753, tag); }
    bool Shown(int tag) {
        TControl* item = Item(tag);
        return item && item->visible();
    }
    // The nth menu item with the Tag (143 and 144 stand twice).
    TMenuItem* Menu(int tag, int nth = 1) {
        for (int i = 0; i < main->componentCount(); ++i)
            if (auto* item = qobject_cast<TMenuItem*>(main->component(i));
                item && item->tag() == tag && --nth == 0)
                return item;
        return nullptr;
    }
    bool Enabled(int tag) { return Menu(tag)->enabled(); }
    bool Checked(int tag) { return Menu(tag)->checked(); }
    // The menu items among tags that are enabled.
    std::vector<int> EnabledAmong(std::initializer_list<int> tags) {
        std::vector<int> on;
        for (int tag : tags)
            if (Enabled(tag)) on.push_back(tag);
        return on;
    }
    void SetAllMenuItems(std::initializer_list<int> tags, bool enabled) {
        for (int tag : tags) ToolboxCall(tbMenuItem, 0, tag, 2, enabled ? 1 : 0);
    }

    // The shown command buttons of the main window, with their places on the screen.
    std::vector<std::pair<int, QRect>> CommandButtonsOnScreen() {
        std::vector<std::pair<int, QRect>> buttons;
        for (int tag : {900, 910, 920, 930}) {
            if (!Shown(tag)) continue;
            const TControl* button = Item(tag);
            buttons.push_back(
                {tag, QRect(main->clientToGlobal(QPoint(button->left(), button->top())),
                            QSize(button->width(), button->height()))});
        }
        return buttons;
    }
    // The shown command buttons of the main window that the window's frame covers.
    std::vector<int> ButtonsUnder(int window) {
        const TForm* form = FindWindow(window);
        if (!form) return {};
        const QRect frame(form->left(), form->top(), form->width(), form->height());
        std::vector<int> covered;
        for (const auto& [tag, button] : CommandButtonsOnScreen())
            if (frame.intersects(button)) covered.push_back(tag);
        return covered;
    }
    // Study gene sharing (910) or Study inbreeding (920) as a student reaches it: its command
    // button where the main window shows it, else its menu item (a main window made small shows
    // no command buttons).
    void ChooseStudy(int button) {
        const TControl* control = Item(button);
        ASSERT_NE(control, nullptr);
        const QPoint centre(control->left() + control->width() / 2,
                            control->top() + control->height() / 2);
        if (control->visible() &&
            QRect(0, 0, main->clientWidth(), main->clientHeight()).contains(centre))
            SendClick(*main, centre);
        else
            ChooseMenu(button == 910 ? 143 : 144);
    }
    // Whether the window's frame lies on the usable screen.
    bool OnUsableScreen(int window) {
        const TForm* form = FindWindow(window);
        return form &&
               QRect(0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight)
                   .contains(QRect(form->left(), form->top(), form->width(), form->height()));
    }

    // A click on a menu item, as its handler gives it.
    void ChooseMenu(int tag) { CommandClick(Menu(tag)); }
    // The user's choice of a menu item's line: its action is triggered (nothing while it is
    // disabled), and the platform flips its tick as on a click.
    void PickMenu(int tag) { Menu(tag)->action()->trigger(); }
    // Whether the menu shows the item ticked.
    bool TickShown(int tag) { return Menu(tag)->action()->isChecked(); }
    // A command from a window that may not exist yet: the words CommandClick would record.
    void Command(int tag, int window) {
        ToolboxGlobals.CommandTag = ToolboxGlobals.ItemHit = tag;
        ToolboxGlobals.CommandMenu = ToolboxGlobals.ClickSource = window;
        DoCommand();
    }

    static constexpr std::initializer_list<int> kCommandItems = {131, 132, 133, 134, 138, 139, 141,
                                                                 142, 143, 144, 146, 148, 149, 150};

    TForm* main = nullptr;
    std::vector<std::pair<AlertKind, std::string>> alerts;
    std::vector<ModalRun> modals;
    std::deque<int> answers;
    int exits = 0;
    std::uint32_t clockMs = 0;

  private:
    int Answer(TForm& form) {
        ModalRun run{form.tag(), ""};
        for (int i = 0; i < form.componentCount(); ++i)
            if (auto* label = qobject_cast<TControl*>(form.component(i));
                label && label->tag() == 40)
                run.label40 = label->caption();
        modals.push_back(run);
        const int hit = answers.empty() ? 1000 : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (hit == 1000) return mrOk;
        if (hit == 990) return mrCancel;
        for (int i = 0; i < form.componentCount(); ++i)
            if (form.component(i)->tag() == hit) DialogClick(form.component(i));
        return 0;
    }
};

}  // namespace tvl::test
