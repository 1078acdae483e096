// Shared fixture of the toolbox window tests: fresh records, recorded alerts, small windows.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "classlib/application.h"
#include "classlib/form.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_factory.h"

namespace tvl {

// A control definition in one line: class, Tag, bounds, caption.
inline ControlDefinition Control(ComponentClass kind, int tag, int left, int top, int width,
                                 int height, std::string caption = "") {
    ControlDefinition control;
    control.kind = kind;
    control.tag = tag;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.caption = std::move(caption);
    return control;
}

// A window definition whose first component is the non-addressable one.
inline WindowDefinition Window(int id, std::vector<ControlDefinition> controls, int width = 300,
                               int height = 200) {
    WindowDefinition window;
    window.id = id;
    window.clientWidth = width;
    window.clientHeight = height;
    window.controls.push_back(Control(ComponentClass::Bevel, 0, 0, 0, 0, 0));
    for (auto& control : controls) window.controls.push_back(std::move(control));
    return window;
}

class ToolboxWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
        ResetToolboxGlobals();
        TestSeams().alertSink = [this](AlertKind, const std::string& text) {
            alerts.push_back(text);
        };
    }
    void TearDown() override {
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        FlushDeletes();
        ResetSeams();
        ResetToolboxGlobals();
    }
    static void FlushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens a window of the catalogue hidden, as the program does.
    static TForm* Open(int id, int mode = 0) {
        ToolboxCall(tbOpenWindow, -id, mode);
        return TApplication::instance().findForm(id);
    }
    static int FormCount(int id) {
        int count = 0;
        for (TForm* form : TApplication::instance().forms()) count += form->tag() == id;
        return count;
    }
    std::vector<std::string> alerts;
};

}  // namespace tvl
