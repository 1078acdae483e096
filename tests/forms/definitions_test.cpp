// Every window definition: Tag 0 first, texts fit, no unplanned overlaps, modal windows fixed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "classlib/application.h"
#include "classlib/fonts.h"
#include "classlib/form_widgets.h"
#include "forms/window_registry.h"
#include "toolbox/window_factory.h"

namespace tvl {
namespace {

// Room a control needs beside its caption: frame and padding of buttons, the box of check
// and radio buttons.
int CaptionMargin(ComponentClass kind) {
    // A kind without a case of its own adds nothing, so its caption may fill the whole width. A
    // button 110 wide leaves 110 - 8 = 102 pixels for its text.
    switch (kind) {
        case ComponentClass::Button:
        case ComponentClass::BitButton:
            return 8;
        case ComponentClass::CheckBox:
        case ComponentClass::RadioButton:
            return 20;
        default:
            return 0;
    }
}

// The ampersand marks the shortcut letter and takes no room on the screen: "E&xit" is measured as
// "Exit".
std::string Shown(const std::string& caption) {
    std::string shown;
    for (char c : caption)
        if (c != '&') shown += c;
    return shown;
}

// Permission from either side is enough, so a definition needs to name the pair just once. An
// entry of kAnyControl lets a control overlap whatever it meets.
bool MayOverlap(const ControlDefinition& a, const ControlDefinition& b) {
    auto allows = [](const ControlDefinition& x, const ControlDefinition& y) {
        return std::count(x.mayOverlap.begin(), x.mayOverlap.end(), y.tag) > 0 ||
               std::count(x.mayOverlap.begin(), x.mayOverlap.end(), kAnyControl) > 0;
    };
    return allows(a, b) || allows(b, a);
}

// The comparisons are strict, so controls that merely share an edge do not overlap: with a from 0
// to 10 and b starting at 10, the test 10 < 10 fails.
bool Overlap(const ControlDefinition& a, const ControlDefinition& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

class DefinitionsTest : public ::testing::Test {
  protected:
    // Definitions are found by window number in a registry, which has to be filled before a test
    // looks one up.
    void SetUp() override {
        TApplication::instance();
        RegisterWindowDefinitions();
    }
    // Runs each registered source to build its definition. Catalogue entries without a source are
    // left out, so the loops over this list cover registered windows only.
    std::vector<WindowDefinition> Definitions() {
        std::vector<WindowDefinition> definitions;
        for (const auto& entry : WindowCatalogue())
            if (const WindowDefinitionSource* source = FindWindowDefinition(entry.id))
                definitions.push_back((*source)());
        return definitions;
    }
};

TEST_F(DefinitionsTest, TheMainWindowIsDefined) {
    ASSERT_NE(FindWindowDefinition(753), nullptr);
}

TEST_F(DefinitionsTest, FirstComponentIsNotAddressable) {
    for (const auto& window : Definitions()) {
        // This must stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(window.controls.empty()) << window.id;
        EXPECT_EQ(window.controls.front().tag, 0) << window.id;
    }
}

TEST_F(DefinitionsTest, CaptionsFitTheirControls) {
    for (const auto& window : Definitions()) {
        for (const auto& control : window.controls) {
            // A control that sizes itself or wraps its text need not hold the caption on one line
            // of its design width.
            if (control.caption.empty() || control.autoSize || control.wordWrap) continue;
            const int needed =
                TextWidth(control.font, Shown(control.caption)) + CaptionMargin(control.kind);
            EXPECT_LE(needed, control.width)
                << window.id << " Tag " << control.tag << " \"" << control.caption << '"';
            // The line may stand up to 4 pixels taller than its control: a label 16 high accepts a
            // text height of 20.
            EXPECT_LE(TextHeight(control.font), control.height + 4)
                << window.id << " Tag " << control.tag;
        }
    }
}

TEST_F(DefinitionsTest, AddressableControlsDoNotOverlapUnlessAllowed) {
    for (const auto& window : Definitions()) {
        const auto& controls = window.controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a control with itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const auto& a = controls[i];
                const auto& b = controls[j];
                // Positions count from the container, so rectangles can be compared only between
                // controls that share one.
                if (a.tag == 0 || b.tag == 0 || a.container != b.container) continue;
                if (!Overlap(a, b)) continue;
                EXPECT_TRUE(MayOverlap(a, b))
                    << window.id << ": Tags " << a.tag << " and " << b.tag;
            }
        }
    }
}

TEST_F(DefinitionsTest, ControlsLieInsideTheirWindow) {
    for (const auto& window : Definitions()) {
        for (const auto& control : window.controls) {
            // A container index of 0 or more places the control inside another one, where its
            // position says nothing about the window's edges.
            if (control.tag == 0 || control.container >= 0) continue;
            if (std::count(control.mayOverlap.begin(), control.mayOverlap.end(), kAnyControl))
                continue;  // the drawing area is sized to the screen at start-up
            EXPECT_LE(control.left + control.width, window.clientWidth)
                << window.id << " " << control.tag;
            EXPECT_LE(control.top + control.height, window.clientHeight)
                << window.id << " " << control.tag;
        }
    }
}

// A modal window opens as a dialog of the main window at its design size, which the user
// cannot change (nor maximize into a corner of the screen); it offers a close button only
// where it has a close box.
TEST_F(DefinitionsTest, ModalWindowsKeepTheirDesignSize) {
    // The modal windows need their main window in place before CreateFace makes them.
    CreateMainWindow();
    for (const auto& entry : WindowCatalogue()) {
        if (entry.run != WindowRun::Modal) continue;
        SCOPED_TRACE(entry.id);
        const WindowDefinition definition = (*FindWindowDefinition(entry.id))();
        TForm* window = CreateFace(entry.id);
        // The lines below use the pointer, so a window that was not made has to end the test here.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->dialog());
        EXPECT_EQ(QSize(window->clientWidth(), window->clientHeight()),
                  QSize(definition.clientWidth, definition.clientHeight));
        const QWidget* widget = window->formWidget();
        // Qt holds a size fixed when minimum and maximum both equal it; one of the two alone would
        // still let the window grow or shrink.
        EXPECT_EQ(widget->minimumSize(), widget->size());
        EXPECT_EQ(widget->maximumSize(), widget->size());
        const Qt::WindowFlags flags = widget->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), definition.closeBox);
    }
    for (TForm* form : TApplication::instance().forms()) TApplication::instance().releaseForm(form);
    // Deferred deletions wait for an event loop, and none runs here. Sending those events now, for
    // all receivers, destroys such objects before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tvl
