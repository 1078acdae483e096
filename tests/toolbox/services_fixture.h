// Shared fixture of the toolbox service tests: a fresh layer, recorded alerts and window builders.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <utility>
#include <vector>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"
#include "toolbox/drawing.h"
#include "toolbox/offscreen.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        ResetDrawingState();
        InitWorlds();
        // The sink captures this fixture, so it must not outlive the test; TearDown removes it
        // with ResetSeams.
        TestSeams().alertSink = [this](AlertKind kind, const std::string& text) {
            alerts.emplace_back(kind, text);
        };
    }
    // Windows go first, while the alert sink is still in place, and the globals are reset after
    // them.
    void TearDown() override {
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        // No event loop runs here, so deferred deletions have to be delivered by hand; otherwise
        // windows would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSeams();
        ResetToolboxGlobals();
        InitWorlds();
    }

    // A shown window of the given client size whose first component is an unaddressed label.
    static TForm* MakeWindow(int tag, int width = 400, int height = 300) {
        // The test does not delete the window: TearDown releases the forms that the application
        // lists.
        auto* form = new TForm(tag);
        form->setClientSize(width, height);
        new Tlabelp(form);
        form->show();
        return form;
    }

    template <class Control>
    static Control* AddItem(TForm* form, int tag, int left, int top, int width, int height) {
        // Takes width and height, unlike Rect, which takes right and bottom.
        auto* item = new Control(form);
        item->setTag(tag);
        item->setBounds(left, top, width, height);
        return item;
    }

    // Kind and text in the order raised; tests clear it to look at later alerts alone.
    std::vector<std::pair<AlertKind, std::string>> alerts;
};

}  // namespace tvl
