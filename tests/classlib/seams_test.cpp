// Test seams: each seam replaces its real service.
#include <QFontMetrics>
#include <QTimer>

#include "classlib/dialogs.h"
#include "classlib/fonts.h"
#include "classlib_fixture.h"

namespace tvl {
namespace {

using SeamsTest = ClasslibTest;

// Alerts are stored in call order, so index 0 belongs to the first box. The sink returns nothing,
// which leaves ShowMessageBox with no answer to pass back.
TEST_F(SeamsTest, AlertSinkRecordsKindAndText) {
    std::vector<std::pair<AlertKind, std::string>> alerts;
    TestSeams().alertSink = [&](AlertKind kind, const std::string& text) {
        alerts.emplace_back(kind, text);
    };
    ShowMessageBox(AlertKind::Warning, "Window 999 not found etc");
    ShowMessageBox(AlertKind::Error, "x");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0],
              std::make_pair(AlertKind::Warning, std::string("Window 999 not found etc")));
    EXPECT_EQ(alerts[1].first, AlertKind::Error);
}

// What the provider returns must reach the caller unchanged: a name of 300 characters arrives
// uncut, and an empty optional, which stands for a cancelled dialog, stays empty. The copy in
// `seen` shows that the request's fields get through as well.
TEST_F(SeamsTest, FileDialogProviderAnswersForTheDialog) {
    FileDialogRequest seen;
    TestSeams().fileDialog = [&](const FileDialogRequest& request) -> std::optional<std::string> {
        seen = request;
        if (request.save) return std::nullopt;
        return std::string(300, 'a');
    };
    EXPECT_EQ(RunFileDialog({false, "Tovalin Pedigree File (*.tvp)", "tvp", ""}),
              std::string(300, 'a'));
    EXPECT_EQ(seen.defaultExtension, "tvp");
    EXPECT_EQ(RunFileDialog({true, "", "", "family.tvp"}), std::nullopt);
    EXPECT_EQ(seen.proposedName, "family.tvp");
}

// Three calls in a row: the first answers red, the second is cancelled and the third shows what
// was remembered. starts[0] is left unchecked, since the test sets no colour before the first
// call.
TEST_F(SeamsTest, ColourDialogOpensWithTheColourItReturnedLast) {
    std::vector<QColor> starts;
    TestSeams().colourDialog = [&](QColor start) -> std::optional<QColor> {
        starts.push_back(start);
        // The start colour has already been pushed, so a size of 2 means that this is the second
        // call.
        if (starts.size() == 2) return std::nullopt;
        return QColor(Qt::red);
    };
    EXPECT_EQ(RunColourDialog(), QColor(Qt::red));
    EXPECT_EQ(RunColourDialog(), std::nullopt);
    RunColourDialog();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1], QColor(Qt::red));
    EXPECT_EQ(starts[2], QColor(Qt::red));  // a cancel leaves the remembered colour
}

TEST_F(SeamsTest, ClockSeedScreenAndPointerComeFromTheSeams) {
    auto& app = TApplication::instance();
    TestSeams().clock = [] { return 1017u; };
    EXPECT_EQ(app.milliseconds(), 1017u);
    // With the clock held at 1017 ms the seed is 1017 * 60 / 1000 = 61.02, cut to 61.
    EXPECT_EQ(app.startupSeed(), 61);  // sixtieths of a second
    TestSeams().seed = -5;
    // A seed set through the seam wins over the clock, which still reads 1017 here; negative
    // values pass through as they are.
    EXPECT_EQ(app.startupSeed(), -5);
    TestSeams().screen = ScreenInfo{1280, 1024, 120};
    EXPECT_EQ(app.screen().width, 1280);
    EXPECT_EQ(app.screen().logicalDpi, 120);
    TestSeams().pointer = [] { return PointerState{QPoint(7, 9), true}; };
    EXPECT_EQ(app.pointer().globalPosition, QPoint(7, 9));
    EXPECT_TRUE(app.pointer().buttonDown);
}

TEST_F(SeamsTest, ExitHookRecordsTheCodeAndUnwinds) {
    // Starting from -1 lets the later check for 0 prove that the hook ran.
    int code = -1;
    TestSeams().exitHook = [&](int c) { code = c; };
    bool after = false;
    try {
        // exitProgram calls the hook and then throws ProgramExit, so the next line must not be
        // reached. Without the throw `after` would become true, and the last check would fail even
        // though the handler's own check was skipped.
        TApplication::instance().exitProgram(0);
        after = true;
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(after);
}

// showModal hands the form to the responder and returns its result at once, with no event loop to
// end. The form must not be left visible afterwards.
TEST_F(SeamsTest, ModalResponderReplacesTheModalLoop) {
    auto* form = new TForm(240);
    TForm* seen = nullptr;
    TestSeams().modalResponder = [&](TForm& f) {
        seen = &f;
        return mrOk;
    };
    EXPECT_EQ(form->showModal(), mrOk);
    EXPECT_EQ(seen, form);
    EXPECT_FALSE(form->visible());
}

TEST_F(SeamsTest, WaitingForMessagesHandlesThemWithoutWaitingLonger) {
    auto& app = TApplication::instance();
    // The elapsed time below means something only if milliseconds() runs on, so no fixed clock may
    // be in place.
    TestSeams().clock = nullptr;
    bool handled = false;
    // A zero timer fires when events are processed, not when it is set, so `handled` can turn true
    // only inside waitForMessages.
    QTimer::singleShot(0, [&] { handled = true; });
    const auto start = app.milliseconds();
    app.waitForMessages(2000);
    EXPECT_TRUE(handled);
    // The wait may take up to 2000 ms; ending in under half of that shows that handling the
    // message cut it short.
    EXPECT_LT(app.milliseconds() - start, 1000u);
}

TEST(FontsTest, ProgramFontNamesMapOntoTheBundledFamilyAtFixedPixelSizes) {
    // Qt needs an application object before fonts can be used, and a plain TEST has no fixture to
    // create one.
    TApplication::instance();
    EXPECT_EQ(BundledFamily(), QString("Liberation Sans"));
    for (const char* name : {"System", "MS Sans Serif", "Arial"}) {
        const QFont font = ProgramFont(FontSpec{name, 16, false});
        EXPECT_EQ(font.family(), QString("Liberation Sans")) << name;
        // The size given is the height of the line, not of the glyphs: for 16 the measured line
        // must come to 14, 15 or 16 pixels.
        EXPECT_LE(TextHeight(FontSpec{name, 16, false}), 16) << name;
        EXPECT_GE(TextHeight(FontSpec{name, 16, false}), 14) << name;
    }
    EXPECT_GT(TextWidth(FontSpec{"Arial", 16, false}, "Study gene sharing"),
              TextWidth(FontSpec{"Arial", 11, false}, "Study gene sharing"));
}

// The fixed-pitch family is loaded only when first asked for; it must still be the bundled
// mono family, its characters spaced at the font's pitch.
TEST(FontsTest, FixedPitchNamesMapOntoTheBundledMonoFamilyAtTheirPitch) {
    TApplication::instance();
    for (const char* name : {"Courier New", "Courier"}) {
        const QFont font = ProgramFont(FontSpec{name, 12, false, 7});
        EXPECT_EQ(font.family(), QString("Liberation Mono")) << name;
        // Four characters at a pitch of 7 give 28. A wide M beside a narrow i would break this sum
        // in a proportional font.
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance("MiMi"), 28) << name;
    }
    EXPECT_EQ(BundledFixedPitchFamily(), QString("Liberation Mono"));
    // Asking for the fixed-pitch family must not change which family the other names map onto.
    EXPECT_EQ(BundledFamily(), QString("Liberation Sans"));
}

// The table of glyph sizes gives what the search through the font's metrics gives: the
// largest size whose line fits, in both weights.
TEST(FontsTest, GlyphSizeTableMatchesTheFontsMetrics) {
    TApplication::instance();
    // Both weights are tried at 60 heights, 120 pairs in all, because bold glyphs can have other
    // metrics than regular ones at the same size.
    for (bool bold : {false, true})
        for (int height = 1; height <= 60; ++height) {
            const int em = GlyphSizeForLine(height, bold);
            EXPECT_EQ(em, SearchGlyphSizeForLine(height, bold)) << height << (bold ? " bold" : "");
            EXPECT_LE(TextHeight(FontSpec{"Arial", height, bold}), std::max(height, 1)) << height;
        }
}

}  // namespace
}  // namespace tvl

namespace tvl {
namespace {

// Tests run on the offscreen platform: a dialog that no seam answers must not wait for ever.
TEST_F(SeamsTest, UnansweredPlatformDialogsAreCancelledOffscreen) {
    // Removes whatever answers are set, so that the calls below reach the platform's own path. The
    // two dialogs must then give an empty optional, the same result as a cancel.
    ResetSeams();
    ShowMessageBox(AlertKind::Information, "no one reads this");
    EXPECT_FALSE(RunFileDialog(FileDialogRequest{}).has_value());
    EXPECT_FALSE(RunColourDialog().has_value());
}

}  // namespace
}  // namespace tvl
