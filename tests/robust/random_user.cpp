// The random user: start-up as main() does it, seeded actions through the real input path,
// modal windows and dialogs answered from the same stream, and the checks after each action.
#include "random_user.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"
#include "forms/window_registry.h"
#include "real_input.h"
#include "state/shared_data.h"
#include "toolbox/events.h"
#include "toolbox/toolbox_globals.h"

#if defined(__unix__)
#include <sys/stat.h>
#endif

namespace tvl {
// Declared by hand here, so the signature must match the definition in namespace tvl. answerModal
// reads it as a modal run begins.
bool CommandsBlocked();
}

namespace tvl::robust {

namespace {

// Raised to leave the run from inside modal runs: the action count is reached or a check failed.
struct RunEnded {};

// A modal window that this many actions in a row have not left is reported as one the
// student cannot leave; after a quarter of them the user tries harder to get out.
constexpr int kModalPatience = 1200;

// The tag by which the main window is looked up for its menu bar, and by which plan() knows which
// window to close rarely.
constexpr int kMainWindow = 753;

std::string Describe(TForm& window) {
    return "w" + std::to_string(window.tag());
}

// Accepts null because pickControl may find nothing; the log then reads "click nothing (12,40)"
// and the point still tells where the click went.
std::string Describe(TControl* control) {
    if (!control) return "nothing";
    return control->metaObject()->className() + std::string(" ") + std::to_string(control->tag());
}

std::string Describe(QPoint p) {
    return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

// Used by pickControl to give controls that can react three times the weight of plain ones, so
// labels and the like are clicked less often.
bool HasHandler(TControl* control) {
    return control->windowed() || control->onClick || control->onDblClick || control->onMouseDown ||
           control->onMouseUp;
}

// Keys a student may press, with the text they type.
struct KeyChoice {
    int key;
    Qt::KeyboardModifiers modifiers;
    // Handed to the key event as its text; empty for keys that type nothing.
    const char* text;
    // Appears in the action log only, never in an event.
    const char* name;
};

// One entry is drawn evenly by index. Adding, removing or moving entries changes what a given seed
// does, so a seed:action pair noted earlier no longer replays the same run.
const KeyChoice kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "\r", "Return"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
    {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "", "Left"},
    {Qt::Key_Right, Qt::NoModifier, "", "Right"},
    {Qt::Key_Up, Qt::NoModifier, "", "Up"},
    {Qt::Key_Down, Qt::NoModifier, "", "Down"},
    {Qt::Key_Home, Qt::NoModifier, "", "Home"},
    {Qt::Key_End, Qt::NoModifier, "", "End"},
    {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
    {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete"},
    {Qt::Key_Space, Qt::NoModifier, " ", "Space"},
    {Qt::Key_F1, Qt::NoModifier, "", "F1"},
    {Qt::Key_1, Qt::NoModifier, "1", "1"},
    {Qt::Key_5, Qt::NoModifier, "5", "5"},
    {Qt::Key_0, Qt::NoModifier, "0", "0"},
    {Qt::Key_A, Qt::NoModifier, "a", "a"},
    {Qt::Key_Period, Qt::NoModifier, ".", "."},
    {Qt::Key_Minus, Qt::NoModifier, "-", "-"},
    {Qt::Key_Z, Qt::ControlModifier, "", "Ctrl+Z"},
    {Qt::Key_X, Qt::ControlModifier, "", "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "", "Ctrl+V"},
    {Qt::Key_A, Qt::ControlModifier, "", "Ctrl+A"},
    {Qt::Key_F, Qt::AltModifier, "", "Alt+F"},
    {Qt::Key_E, Qt::AltModifier, "", "Alt+E"},
    {Qt::Key_I, Qt::AltModifier, "", "Alt+I"},
    {Qt::Key_X, Qt::AltModifier, "", "Alt+X"},
};

// The array also holds the terminating zero, which planTyping leaves out when it draws. Any
// character added must be a small letter, or one whose Qt key code equals its character code, for
// the key conversion there to hold.
const char kTypedCharacters[] = "0123456789.-/ ea";

// Keeps the order of forms(); pickWindow takes the last entry as the newest window.
std::vector<TForm*> VisibleWindows() {
    std::vector<TForm*> windows;
    for (TForm* form : TApplication::instance().forms())
        if (form->visible()) windows.push_back(form);
    return windows;
}

// Binary mode keeps each "\r\n" and the noise bytes exactly as given on every platform. An
// existing file is replaced.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, with no error raised.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The log is held by reference and must outlive the user; the watchdog may be null. The same seed
// gives the same stream of draws, which is what makes a replay possible.
RandomUser::RandomUser(std::uint32_t seed, long actionCount, RunLog& log, Watchdog* watchdog)
    : seed_(seed), actionCount_(actionCount), log_(log), watchdog_(watchdog), rng_(seed) {
    player_.note = [this](const std::string& what) { log_.note(what); };
    prepareFolder();
}

// The seams hold lambdas that capture this object, so they must be cleared before it goes away.
RandomUser::~RandomUser() {
    ResetSeams();
}

// ---- the files a student may open ----

// Sound files, files that are not pedigrees, and things that are not files, all in one folder.
void RandomUser::prepareFolder() {
    namespace fs = std::filesystem;
    // A macro set by the build; first_cousin.tvp must exist in that folder, since the damaged
    // files below are made from it.
    const std::string corpus = TOVALIN_FUZZ_CORPUS;
    std::vector<fs::path> sound;
    for (const auto& entry : fs::directory_iterator(corpus)) sound.push_back(entry.path());
    std::sort(sound.begin(), sound.end());
    for (const fs::path& file : sound)
        fs::copy_file(file, inFolder(file.filename().string()),
                      fs::copy_options::overwrite_existing);
    const std::string cousin = ReadFile(corpus + "/first_cousin.tvp");
    // The same pedigree with each carriage return dropped, so its lines end in a bare line feed.
    std::string lineFeeds;
    for (char c : cousin)
        if (c != '\r') lineFeeds += c;
    std::string noise;
    // A generator of its own with a fixed seed: the noise file is the same in every run, and
    // making it takes no draws from rng_.
    Rng bytes(12345);
    for (int i = 0; i < 3000; ++i) noise += static_cast<char>(bytes.below(256));
    // Each line is 3 bytes, so the loop stops after 23894 lines at 71682 bytes, the first multiple
    // of 3 not below 70 * 1024 = 71680.
    std::string huge;
    while (huge.size() < 70 * 1024) huge += "1\r\n";
    WriteFile(inFolder("bad_empty.tvp"), "");
    WriteFile(inFolder("bad_header_only.tvp"), " ped*\r\n");
    WriteFile(inFolder("bad_noise.tvp"), noise);
    WriteFile(inFolder("bad_huge.tvp"), " ped*\r\n" + huge);
    WriteFile(inFolder("bad_count_large.tvp"), " ped*\r\n999999999\r\n");
    WriteFile(inFolder("bad_count_negative.tvp"), " ped*\r\n-5\r\n");
    WriteFile(inFolder("bad_line_feeds.tvp"), lineFeeds);
    // Cut at half the byte length, wherever in a line that falls.
    WriteFile(inFolder("bad_half.tvp"), cousin.substr(0, cousin.size() / 2));
    WriteFile(inFolder("notes.txt"), "not a pedigree\n");
    // A directory with the extension of a pedigree file, so a dialog answer can name something
    // that exists but cannot be read as a file.
    fs::create_directory(inFolder("folder.tvp"));
#if defined(__unix__)
    // Opening a pipe for reading waits until some writer opens it, so program code that opens
    // whatever it is given would hang here.
    mkfifo(inFolder("pipe.tvp").c_str(), 0600);
#endif
}

// Builds the path without checking that it exists, which answerFile relies on for "missing.tvp"
// and for a name inside a folder that is not there.
std::string RandomUser::inFolder(const std::string& name) const {
    return QDir(folder_.path()).filePath(QString::fromStdString(name)).toStdString();
}

// Scripted names are used up first, an empty one meaning Cancel. After that the answer is drawn:
// 15 in 100 cancel. An open request then gets a missing file (10) or an existing entry (75); a
// save request gets a new name (35), an existing entry (20), a path in an absent folder (10) or
// the proposed name (20).
std::optional<std::string> RandomUser::answerFile(const FileDialogRequest& request) {
    ++figures_.fileAnswers;
    if (request.save) ++figures_.saveAnswers;
    // Listed afresh for each request, so files saved earlier in the run can be picked later.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path().toStdString()))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order. Without the sort the same draw could name a
    // different file on another machine, and a replay would part from its run.
    std::sort(names.begin(), names.end());
    if (!fileNames_.empty()) {
        const std::string name = fileNames_.front();
        fileNames_.pop_front();
        log_.note("file dialog answered: " + (name.empty() ? "Cancel" : name));
        if (name.empty()) return std::nullopt;
        return inFolder(name);
    }
    // May also be the folder, the pipe or one of the damaged files, for saving as well as for
    // opening.
    const std::string existing = names.empty() ? "none.tvp" : names[rng_.below(names.size())];
    // The same roll means different things by request: 20 gives "missing.tvp" when opening but a
    // new numbered file when saving.
    const std::uint32_t roll = rng_.below(100);
    std::optional<std::string> answer;
    if (roll < 15) {
        answer = std::nullopt;
    } else if (!request.save) {
        answer = inFolder(roll < 25 ? "missing.tvp" : existing);
    } else if (roll < 50) {
        // The counter is not set back when the program restarts, so a run does not repeat a
        // number: saved1.tvp, saved2.tvp and so on.
        answer = inFolder("saved" + std::to_string(++savedFiles_) + ".tvp");
    } else if (roll < 70) {
        answer = inFolder(existing);
    } else if (roll < 80) {
        answer = inFolder("no_such_folder/x.tvp");
    } else {
        answer = inFolder(request.proposedName.empty() ? "untitled.tvp" : request.proposedName);
    }
    log_.note(std::string(request.save ? "save" : "open") + " dialog answered: " +
              (answer ? std::filesystem::path(*answer).filename().string() : "Cancel"));
    return answer;
}

// Joins the counts as tag:count pairs with a space between them; 40 actions on window 753 and 3 on
// window 760 give "753:40 760:3". No actions give an empty string.
std::string RunFigures::windowsText() const {
    std::string text;
    for (const auto& [window, count] : actionsOnWindow)
        text += (text.empty() ? "" : " ") + std::to_string(window) + ":" + std::to_string(count);
    return text;
}

// Cancels 30 times in 100 and otherwise picks any opaque colour, logging its #rrggbb name so that
// the report shows which one the program received.
std::optional<QColor> RandomUser::answerColour() {
    ++figures_.colourAnswers;
    if (rng_.percent(30)) {
        log_.note("colour dialog answered: Cancel");
        return std::nullopt;
    }
    const QColor colour(rng_.below(256), rng_.below(256), rng_.below(256));
    log_.note("colour dialog answered: " + colour.name().toStdString());
    return colour;
}

// ---- start-up and end of the program ----

void RandomUser::installSeams() {
    // Clears what an earlier start left behind, so that a seam not set below is back at its
    // default.
    ResetSeams();
    Seams& seams = TestSeams();
    // Out of 100 starts about 85 get 1024x768, 8 get 1280x1024 and 5 get 800x600, all at 96 dpi;
    // the last 2 get 1024x768 at 120 dpi. The draw is repeated at each restart within a run.
    const std::uint32_t screen = rng_.below(100);
    seams.screen = screen < 85   ? ScreenInfo{1024, 768, 96}
                   : screen < 93 ? ScreenInfo{1280, 1024, 96}
                   : screen < 98 ? ScreenInfo{800, 600, 96}
                                 : ScreenInfo{1024, 768, 120};
    // Drawn from the run's own stream, so the run's seed also fixes the seed the program gets.
    seams.seed = static_cast<std::int32_t>(rng_.below(1000000));
    // Each reading moves the clock on by 7, whatever the real time, so a loop that waits for 700
    // to pass ends after 100 readings and a replay sees the same times. A restart does not set it
    // back.
    seams.clock = [this] { return clockMs_ += 7; };
    // Where the program would wait in a modal loop, it calls back into this object, and the same
    // random stream carries on inside the modal window.
    seams.modalResponder = [this](TForm& form) { return answerModal(form); };
    seams.alertSink = [this](AlertKind, const std::string& text) {
        ++figures_.messages;
        log_.note("message: " + text);
    };
    seams.fileDialog = [this](const FileDialogRequest& request) { return answerFile(request); };
    seams.colourDialog = [this](QColor) { return answerColour(); };
    // Only counts and logs. Control comes back to run() through the ProgramExit exception caught
    // there.
    seams.exitHook = [this](int code) {
        ++figures_.exits;
        log_.note("the program ended with " + std::to_string(code));
    };
    log_.note("screen " + std::to_string(seams.screen->width) + "x" +
              std::to_string(seams.screen->height) + " at " +
              std::to_string(seams.screen->logicalDpi) + " dpi, seed " +
              std::to_string(*seams.seed));
}

// The same steps as main(): window definitions, main window, start-up.
void RandomUser::startProgram() {
    // run() tests this count to start a scripted program once only.
    ++figures_.startups;
    log_.programStarted();
    ResetToolboxGlobals();
    // Together with the toolbox reset this gives the next start the clean globals of a fresh
    // process; otherwise a restart would carry over data from the program before it.
    SharedData = SharedDataRecord{};
    // Must come before the windows are made and StartUp runs, so that whatever they ask of screen,
    // clock or dialogs is already answered by the seams.
    installSeams();
    TApplication& application = TApplication::instance();
    RegisterWindowDefinitions();
    TForm* mainWindow = CreateMainWindow();
    // The lambda outlives this method, but the reference it captures names the application
    // singleton, not a local object.
    mainWindow->onClose = [&application](TForm*) { application.exitProgram(0); };
    StartUp();
}

// Takes the program down after an exit, a failure or the end of the count. An exception may have
// cut an action short, so open popups, unfinished input and a stale modal place all have to be
// cleared before the next start.
void RandomUser::endProgram() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    SetDoCommand(nullptr);
    for (TForm* form : TApplication::instance().forms()) TApplication::instance().releaseForm(form);
    // processEvents does not by itself deliver deferred deletions, so they are sent explicitly;
    // the released windows are then gone before the next program creates its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    player_.reset();
    place_ = RunPlace{};
    ResetToolboxGlobals();
}

// Each turn of the outer loop is one life of the program. When the program exits, the next turn
// starts it again and the action count goes on, until a check fails or the count is reached; a
// script gets one life. Returns the failure report, or an empty string if all went well.
std::string RandomUser::run() {
    log_.startRun(seed_);
    while (failure_.empty() && log_.actions() < actionCount_ &&
           !(script_ && figures_.startups > 0)) {
        // The inner loop has no end of its own: it is left by ProgramExit when the program closes,
        // or by RunEnded when the run is over. Any other exception passes through and skips
        // endProgram.
        try {
            startProgram();
            while (true) act(nullptr);
        } catch (const ProgramExit&) {
        } catch (const RunEnded&) {
        }
        endProgram();
    }
    figures_.actions = log_.actions();
    figures_.fedSteps = player_.fedSteps();
    return failure_;
}

// Does not return. The report is stored first, because run() sees a non-empty failure_ and starts
// no further program; the throw then unwinds through however many modal runs are open.
void RandomUser::fail(const std::string& failure) {
    failure_ = log_.report(failure);
    throw RunEnded{};
}

// ---- modal runs ----

// Stands in for the modal loop as TForm::showModal runs it: the window becomes application
// modal and shows, and the user acts until its modal result is set.
int RandomUser::answerModal(TForm& form) {
    // The return value is mrNone in every case. What the user chose stays in the form's own
    // modalResult, which this method reads but does not change.
    ++figures_.modalRuns;
    // An action may delete the form. The pointer then turns null, and the loop tests it before
    // touching form.
    QPointer<TForm> self(&form);
    if (FormWidget* widget = form.formWidget()) {
        widget->setWindowModality(Qt::ApplicationModal);
        widget->show();
        widget->activateWindow();
    }
    log_.note("modal window " + std::to_string(form.tag()) + " opens");
    // A copy, not a reference: place_ changes below and is put back from this when the modal run
    // ends.
    const RunPlace outer = place_;
    const int outerActions = modalActions_;
    place_.modalRuns.push_back(&form);
    // Describes the innermost run only; the value for the outer run comes back together with
    // place_.
    place_.commandsBlockedAtEntry = CommandsBlocked();
    // Each modal window has its own patience. Actions inside a nested window do not count against
    // the one beneath it, whose count resumes afterwards.
    modalActions_ = 0;
    // Done in a destructor because act() may throw RunEnded or ProgramExit through this frame.
    // Nested runs thus unwind from the inside out, each restoring the level around it. outer is
    // declared earlier, so it is still alive when the destructor uses it.
    struct Leave {
        RandomUser& user;
        const RunPlace& outer;
        int outerActions;
        ~Leave() {
            user.player_.leaveLevel();
            user.place_ = outer;
            user.modalActions_ = outerActions;
        }
    } leave{*this, outer, outerActions};
    player_.enterLevel();
    while (self && form.modalResult() == mrNone) {
        // Actions 1 to 1200 are played; the test fails before the 1201st.
        if (++modalActions_ > kModalPatience)
            fail("modal window " + std::to_string(form.tag()) + " was not left in " +
                 std::to_string(kModalPatience) + " actions");
        act(&form);
    }
    // Reached when the window was left normally. After an exception the window stays as it is, and
    // endProgram releases it.
    if (self && self->formWidget()) {
        self->formWidget()->hide();
        self->formWidget()->setWindowModality(Qt::NonModal);
    }
    return mrNone;
}

// ---- one action ----

void RandomUser::act(TForm* modal) {
    // Tested before anything is planned, and for modal actions too, so a run whose count is
    // reached inside nested modal windows leaves them all by the exception.
    if (log_.actions() >= actionCount_) throw RunEnded{};
    if (script_ && script_->empty()) throw RunEnded{};
    Plan next;
    if (script_) {
        // Taken off the queue before it is played: if its steps open a modal window, the nested
        // act() must find the next script entry at the front, not this one again.
        ScriptedAction action = std::move(script_->front());
        script_->pop_front();
        // The plan is built only now, so it finds windows and controls as the previous action left
        // them.
        next = action(*this);
    } else {
        next = plan(modal);
    }
    const std::string where = modal ? "[modal w" + std::to_string(modal->tag()) + "] " : "";
    // Logged before the steps run, so a crash or hang in the middle of them shows this action as
    // the last one.
    log_.beginAction(where + next.what);
    if (watchdog_) watchdog_->actionBegins();
    // May take long and nest: a step that opens a modal window returns only after answerModal has
    // played further actions through this same method.
    player_.play(std::move(next.steps));
    // Back in the main event loop, windows released by the action are deleted.
    if (!modal) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // place_ is back at this action's own level here, since any modal run opened by the steps has
    // already restored it.
    const std::vector<std::string> broken = BrokenInvariants(place_);
    if (!broken.empty()) {
        std::string text;
        // The broken rules are joined into one report, each after the first on its own indented
        // line.
        for (const std::string& line : broken) text += (text.empty() ? "" : "\n  ") + line;
        fail(text);
    }
}

// In a modal run 85 picks in 100 go to the modal window. The rest, and every pick outside a modal
// run, go half to the newest window and half to any visible one, so windows that a modal one
// blocks are tried too. Returns null when nothing is visible.
TForm* RandomUser::pickWindow(TForm* modal) {
    const std::vector<TForm*> windows = VisibleWindows();
    // All three draws are made before any test, so the stream moves on in the same way whichever
    // window is returned.
    const bool toModal = rng_.percent(85);
    const bool newest = rng_.percent(50);
    const std::uint32_t any = rng_.below(static_cast<std::uint32_t>(windows.size()));
    if (modal && modal->visible() && toModal) return modal;
    if (windows.empty()) return nullptr;
    return newest ? windows.back() : windows[any];
}

// Picks by weight: 6 for a list box, 3 for a control that can react, 1 for the others. Returns
// null when no control qualifies, which pointIn turns into a point anywhere in the window.
TControl* RandomUser::pickControl(TForm& window) {
    std::vector<TControl*> controls;
    std::vector<std::uint32_t> weights;
    std::uint32_t total = 0;
    for (int i = 0; i < window.componentCount(); ++i) {
        auto* control = qobject_cast<TControl*>(window.component(i));
        if (!control || !control->showing() || !control->enabled()) continue;
        // A control without area offers no point to click.
        if (control->width() <= 0 || control->height() <= 0) continue;
        controls.push_back(control);
        weights.push_back(qobject_cast<TListBox*>(control) ? 6 : HasHandler(control) ? 3 : 1);
        total += weights.back();
    }
    // Walks the weights, taking each off the roll. With weights 6, 3, 1 and a roll of 7, the first
    // is passed, leaving 1, which is below 3, so the second control is chosen.
    std::uint32_t roll = rng_.below(total);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (roll < weights[i]) return controls[i];
        roll -= weights[i];
    }
    return nullptr;
}

// A client area of zero width or height counts as 1, giving coordinate 0 on that side.
QPoint RandomUser::anywhereIn(TForm& window) {
    const int x = static_cast<int>(rng_.below(std::max(1, window.clientWidth())));
    const int y = static_cast<int>(rng_.below(std::max(1, window.clientHeight())));
    return QPoint(x, y);
}

// Half the time the centre, otherwise any point of the control's visible part. A null control, or
// one wholly outside the client area, gives a point anywhere in the window.
QPoint RandomUser::pointIn(TForm& window, TControl* control) {
    const bool centre = rng_.percent(50);
    // Raw draws, taken before the area is known, so the control's size does not change how many
    // are used here.
    const std::uint32_t dx = rng_.raw(), dy = rng_.raw();
    if (!control) return anywhereIn(window);
    // Clipped to the client area, as a control may reach past its edge. One at x 600, 100 wide, in
    // a client area of 640 leaves 40 columns; dx = 95 gives 95 % 40 = 15, so x = 615.
    const QRect area = control->boundsInForm().intersected(
        QRect(0, 0, window.clientWidth(), window.clientHeight()));
    if (area.isEmpty()) return anywhereIn(window);
    if (centre) return area.center();
    return QPoint(area.left() + static_cast<int>(dx % area.width()),
                  area.top() + static_cast<int>(dy % area.height()));
}

// Called as a step is played, so event times rise in the order of delivery, even when a nested
// modal run puts its own events between two steps.
int RandomUser::nextEventTime(int step) {
    eventTime_ += step;
    return eventTime_;
}

// Returns a step to be played later, by which time earlier steps may have moved or deleted the
// window; hence the weak pointer and the mapping at play time. held is the state after the event:
// it includes the button on a press and leaves it out on a release.
InputStep RandomUser::mouseStep(TForm& window, QPoint client, int type, Qt::MouseButton button,
                                Qt::MouseButtons held) {
    return [this, form = QPointer<TForm>(&window), client, type, button, held] {
        if (!form || !form->formWidget() || !form->clientWidget()) return;
        QWidget* top = form->formWidget();
        if (type == QEvent::MouseButtonPress) TurnTo(top);
        // Turning to the window can run handlers that close or delete it, so the form is checked
        // again.
        if (!form || !form->clientWidget()) return;
        // Plans count from the client area's corner, while the event goes to the whole form
        // widget, where the client area may lie lower or further in.
        const QPoint local = form->clientWidget()->mapTo(top, client);
        RealMouse(top, local, static_cast<QEvent::Type>(type), button, held, nextEventTime(15));
    };
}

InputStep RandomUser::keyStep(TForm& window, int key, Qt::KeyboardModifiers modifiers,
                              QString text) {
    return [form = QPointer<TForm>(&window), key, modifiers, text] {
        if (!form) return;
        // Keys reach the active window (or an open popup menu), as the window system sends them.
        QPointer<QWidget> target = TurnTo(form->formWidget());
        RealKey(target, QEvent::KeyPress, key, modifiers, text);
        // The press may have opened a popup, as Alt+F does for a menu, and the release then
        // belongs to the popup.
        if (QWidget* popup = QApplication::activePopupWidget()) target = popup;
        RealKey(target, QEvent::KeyRelease, key, modifiers, text);
    };
}

// Adds steps only; the caller writes the description. Two presses give press, release, press,
// release at one point, the second press 30 after the first, close enough to count as a
// double-click.
void RandomUser::planClick(Plan& plan, TForm& window, QPoint client, Qt::MouseButton button,
                           int presses) {
    for (int i = 0; i < presses; ++i) {
        plan.steps.push_back(
            mouseStep(window, client, QEvent::MouseButtonPress, button, Qt::MouseButtons(button)));
        plan.steps.push_back(
            mouseStep(window, client, QEvent::MouseButtonRelease, button, Qt::NoButton));
    }
}

// Press, one to six moves with the button held, then a release at the last point reached. Targets
// are worked out now, from the layout before the drag starts.
void RandomUser::planDrag(Plan& plan, TForm& window, TControl* from) {
    QPoint at = pointIn(window, from);
    plan.what += "drag from " + Describe(from) + " " + Describe(at);
    plan.steps.push_back(
        mouseStep(window, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton));
    const int moves = 1 + static_cast<int>(rng_.below(6));
    // The index of the move after which a key is pressed with the button still down, in one drag
    // out of five; -1 matches no move.
    const int keyAfter = rng_.percent(20) ? static_cast<int>(rng_.below(moves)) : -1;
    for (int i = 0; i < moves; ++i) {
        // Of 100 moves 45 go anywhere, 30 to a control, where a drop may mean something, and 25
        // shift the point by -20 to 20 on each axis. A shift is not clamped and may leave the
        // client area.
        const std::uint32_t how = rng_.below(100);
        if (how < 45) {
            at = anywhereIn(window);
        } else if (how < 75) {
            at = pointIn(window, pickControl(window));
        } else {
            at += QPoint(static_cast<int>(rng_.below(41)) - 20,
                         static_cast<int>(rng_.below(41)) - 20);
        }
        plan.what += " " + Describe(at);
        plan.steps.push_back(
            mouseStep(window, at, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton));
        if (i == keyAfter) {
            const KeyChoice& key = kKeys[rng_.below(std::size(kKeys))];
            plan.what += std::string(" key ") + key.name;
            plan.steps.push_back(keyStep(window, key.key, key.modifiers, key.text));
        }
    }
    plan.steps.push_back(
        mouseStep(window, at, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton));
}

void RandomUser::planKey(Plan& plan, TForm& window) {
    const KeyChoice& key = kKeys[rng_.below(std::size(kKeys))];
    plan.what += std::string("key ") + key.name;
    plan.steps.push_back(keyStep(window, key.key, key.modifiers, key.text));
}

// Clicks an edit field or memo to give it the focus, types one to four characters, then presses
// Return, Tab or neither, a third each. A window without a usable field gets a single random key
// instead.
void RandomUser::planTyping(Plan& plan, TForm& window) {
    std::vector<TControl*> entries;
    for (int i = 0; i < window.componentCount(); ++i) {
        auto* control = qobject_cast<TControl*>(window.component(i));
        if ((qobject_cast<TEdit*>(control) || qobject_cast<TMemo*>(control)) &&
            control->showing() && control->enabled())
            entries.push_back(control);
    }
    TControl* entry = entries.empty() ? nullptr : entries[rng_.below(entries.size())];
    if (!entry) {
        planKey(plan, window);
        return;
    }
    const QPoint at = pointIn(window, entry);
    planClick(plan, window, at, Qt::LeftButton, 1);
    const int count = 1 + static_cast<int>(rng_.below(4));
    std::string typed;
    for (int i = 0; i < count; ++i) {
        // sizeof counts the terminating zero as well, so one is taken off: 16 characters can be
        // drawn.
        const char c = kTypedCharacters[rng_.below(sizeof(kTypedCharacters) - 1)];
        typed += c;
        // Qt's letter keys carry the codes of capitals: 'e' gives 101 - 97 + 65 = 69, Qt::Key_E.
        // For the digits, signs and space in the list the character code is the key code.
        const int key = c >= 'a' && c <= 'z' ? c - 'a' + Qt::Key_A : c;
        plan.steps.push_back(keyStep(window, key, Qt::NoModifier, QString(QChar(c))));
    }
    plan.what += "type \"" + typed + "\" into " + Describe(entry);
    const std::uint32_t then = rng_.below(3);
    if (then == 0) plan.steps.push_back(keyStep(window, Qt::Key_Return, Qt::NoModifier, "\r"));
    if (then == 1) plan.steps.push_back(keyStep(window, Qt::Key_Tab, Qt::NoModifier, "\t"));
    if (then < 2) plan.what += then == 0 ? " and Return" : " and Tab";
}

// A menu of the main window's menu bar, then one of its lines (or Escape, or nothing).
void RandomUser::planMenu(Plan& plan) {
    TForm* main = TApplication::instance().findForm(kMainWindow);
    // Drawn while planning and kept in the steps, which reduce them by the number of menus and
    // lines found at play time.
    const std::uint32_t menuRoll = rng_.raw(), lineRoll = rng_.raw(), how = rng_.below(100);
    plan.what += "menu";
    // Leaves a plan without steps; the action is still counted and the invariants are still
    // checked.
    if (!main || !main->formWidget() || !main->formWidget()->hasMenuBar()) return;
    QPointer<TForm> form(main);
    // Shared by the press and release steps. The press works out the point and the release uses it
    // again, so both land on the same spot even if the bar changes in between.
    auto title = std::make_shared<QPoint>(-1, -1);
    auto titleStep = [this, form, menuRoll, title](QEvent::Type type) {
        return [this, form, menuRoll, title, type] {
            if (!form || !form->formWidget()) return;
            QMenuBar* bar = form->formWidget()->menuBar();
            std::vector<QAction*> menus;
            for (QAction* action : bar->actions())
                if (action->isVisible()) menus.push_back(action);
            if (menus.empty()) return;
            QAction* menu = menus[menuRoll % menus.size()];
            if (type == QEvent::MouseButtonPress) {
                *title = bar->mapTo(form->formWidget(), bar->actionGeometry(menu).center());
                log_.note("menu " + menu->text().toStdString());
            }
            const bool press = type == QEvent::MouseButtonPress;
            if (press) TurnTo(form->formWidget());
            if (!form) return;
            RealMouse(form->formWidget(), *title, type, Qt::LeftButton,
                      press ? Qt::LeftButton : Qt::NoButton, nextEventTime(15));
        };
    };
    plan.steps.push_back(titleStep(QEvent::MouseButtonPress));
    plan.steps.push_back(titleStep(QEvent::MouseButtonRelease));
    // 8 in 100 close the menu with Escape and 4 leave it open, so that the next action meets an
    // open popup; the other 88 click a line.
    if (how < 8) {
        plan.steps.push_back(keyStep(*main, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
        plan.what += " then Escape";
        return;
    }
    if (how < 12) {
        plan.what += " left open";
        return;
    }
    auto line = std::make_shared<QPoint>(-1, -1);
    auto lineStep = [this, lineRoll, line](QEvent::Type type) {
        return [this, lineRoll, line, type] {
            // The popup exists only once the title has been pressed, so it is looked up at play
            // time. If the press opened none, for example because a modal window blocks the main
            // one, the step does nothing.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup || popup->actions().isEmpty()) return;
            if (type == QEvent::MouseButtonPress) {
                // Any entry may be chosen, disabled ones and separators included; the log marks
                // the disabled ones.
                QAction* chosen = popup->actions()[lineRoll % popup->actions().size()];
                *line = popup->actionGeometry(chosen).center();
                log_.note("line \"" + chosen->text().toStdString() + "\"" +
                          (chosen->isEnabled() ? "" : " (disabled)"));
            }
            const bool press = type == QEvent::MouseButtonPress;
            RealMouse(popup, *line, type, Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      nextEventTime(15));
        };
    };
    plan.steps.push_back(lineStep(QEvent::MouseButtonPress));
    plan.steps.push_back(lineStep(QEvent::MouseButtonRelease));
}

// The close box; a window that a modal window blocks takes no close.
void RandomUser::planClose(Plan& plan, TForm& window) {
    plan.what += "close box of " + Describe(window);
    plan.steps.push_back([form = QPointer<TForm>(&window)] {
        if (!form || !form->formWidget()) return;
        QWindow* handle = form->formWidget()->windowHandle();
        // Asked when the step is played, as a modal window may have opened since the plan was
        // made. A form widget that has no native window yet has no handle, and the close is then
        // sent.
        QWindow* modal = QGuiApplication::modalWindow();
        if (modal && handle && modal != handle) return;
        RealClose(form->formWidget());
    });
}

// What a student does to get out of a window: its buttons, Escape, Return, the close box.
void RandomUser::planLeave(Plan& plan, TForm& window) {
    // Four equal chances. The last clicks a usable TButton, or any point of the window when it has
    // none.
    const std::uint32_t how = rng_.below(4);
    if (how == 0) {
        planClose(plan, window);
    } else if (how == 1) {
        plan.what += "key Escape";
        plan.steps.push_back(keyStep(window, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    } else if (how == 2) {
        plan.what += "key Return";
        plan.steps.push_back(keyStep(window, Qt::Key_Return, Qt::NoModifier, "\r"));
    } else {
        std::vector<TControl*> buttons;
        for (int i = 0; i < window.componentCount(); ++i)
            if (auto* button = qobject_cast<TButton*>(window.component(i));
                button && button->showing() && button->enabled())
                buttons.push_back(button);
        TControl* button = buttons.empty() ? nullptr : buttons[rng_.below(buttons.size())];
        const QPoint at = pointIn(window, button);
        plan.what += "click " + Describe(button) + " " + Describe(at);
        planClick(plan, window, at, Qt::LeftButton, 1);
    }
}

// Draws one action: 30 in 100 a click on a control, 8 a double-click, 4 a right-click, 12 a drag,
// 14 a key, 6 typing, 12 a menu, 3 the close box, 8 a click anywhere and 3 a move. The limits
// below are running totals, so changing one share moves all later ones.
RandomUser::Plan RandomUser::plan(TForm* modal) {
    Plan plan;
    // The gap keeps the last click of one action and the first of the next from being taken as a
    // double-click. Scripted actions do not pass here and follow each other without it.
    eventTime_ += 1000;
    TForm* window = pickWindow(modal);
    const std::uint32_t kind = rng_.below(100);
    // An empty plan still counts as an action, so a program that shows no window cannot keep the
    // run going for ever.
    if (!window) {
        plan.what = "no window shows";
        return plan;
    }
    plan.what = Describe(*window) + " ";
    ++figures_.actionsOnWindow[window->tag()];
    // From the 301st action in the same modal window (1200 / 4 = 300), half of the actions aimed
    // at it try to leave.
    if (modal && modal == window && modalActions_ > kModalPatience / 4 && rng_.percent(50)) {
        planLeave(plan, *window);
    } else if (kind < 30) {
        TControl* control = pickControl(*window);
        const QPoint at = pointIn(*window, control);
        plan.what += "click " + Describe(control) + " " + Describe(at);
        planClick(plan, *window, at, Qt::LeftButton, 1);
    } else if (kind < 38) {
        TControl* control = pickControl(*window);
        const QPoint at = pointIn(*window, control);
        plan.what += "double-click " + Describe(control) + " " + Describe(at);
        planClick(plan, *window, at, Qt::LeftButton, 2);
    } else if (kind < 42) {
        TControl* control = pickControl(*window);
        const QPoint at = pointIn(*window, control);
        plan.what += "right-click " + Describe(control) + " " + Describe(at);
        planClick(plan, *window, at, Qt::RightButton, 1);
    } else if (kind < 54) {
        planDrag(plan, *window, pickControl(*window));
    } else if (kind < 68) {
        planKey(plan, *window);
    } else if (kind < 74) {
        planTyping(plan, *window);
    } else if (kind < 86) {
        // Goes to the main window whichever window was picked, though the log line and the count
        // name the picked one.
        planMenu(plan);
    } else if (kind < 89) {
        // Students seldom close the program itself: mostly they close other windows.
        if (window->tag() == kMainWindow && rng_.percent(90)) {
            // Nine out of ten closes of the main window become a plain move, since a close there
            // ends the program and the actions after it start from a fresh one.
            const QPoint at = anywhereIn(*window);
            plan.what += "move to " + Describe(at);
            plan.steps.push_back(
                mouseStep(*window, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton));
        } else {
            planClose(plan, *window);
        }
    } else if (kind < 97) {
        const QPoint at = anywhereIn(*window);
        const int presses = rng_.percent(30) ? 2 : 1;
        plan.what += (presses == 2 ? "double-click anywhere " : "click anywhere ") + Describe(at);
        planClick(plan, *window, at, Qt::LeftButton, presses);
    } else {
        const QPoint at = anywhereIn(*window);
        plan.what += "move to " + Describe(at);
        plan.steps.push_back(mouseStep(*window, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton));
    }
    return plan;
}

// ---- scripted actions ----

void RandomUser::setScript(std::vector<ScriptedAction> script) {
    // An empty script still counts as one: the program starts once and the run ends before any
    // action.
    script_.emplace(std::make_move_iterator(script.begin()), std::make_move_iterator(script.end()));
}

namespace {

// Takes a null window, so callers can pass on the result of findForm unchecked. Returns the first
// control with the tag, or null.
TControl* ControlOf(TForm* window, int tag) {
    if (!window) return nullptr;
    for (int i = 0; i < window->componentCount(); ++i)
        if (auto* control = qobject_cast<TControl*>(window->component(i));
            control && control->tag() == tag)
            return control;
    return nullptr;
}

// Menu captions mark their shortcut letter with an ampersand; "&File" becomes "File", so scripts
// can name menus as they read on screen.
QString WithoutAmpersand(const QString& caption) {
    QString text = caption;
    return text.remove('&');
}

}  // namespace

// Replaces names not yet used. They answer open and save dialogs alike, in order; an empty name
// cancels, and once they run out the answers are random again.
void RandomUser::answerFilesWith(std::vector<std::string> names) {
    fileNames_.assign(names.begin(), names.end());
}

// If the window or control is not there, the plan has no steps: the log shows "click nothing" and
// the run goes on without a failure.
RandomUser::Plan RandomUser::click(int window, int tag, int presses) {
    Plan plan;
    TForm* form = TApplication::instance().findForm(window);
    TControl* control = ControlOf(form, tag);
    plan.what = "w" + std::to_string(window) + " click " + Describe(control);
    if (control) planClick(plan, *form, control->boundsInForm().center(), Qt::LeftButton, presses);
    return plan;
}

RandomUser::Plan RandomUser::clickAt(int window, QPoint client) {
    Plan plan;
    plan.what = "w" + std::to_string(window) + " click at " + Describe(client);
    if (TForm* form = TApplication::instance().findForm(window))
        planClick(plan, *form, client, Qt::LeftButton, 1);
    return plan;
}

// The row must be scrolled into view for the click to land on it, as the list is not scrolled
// here. A row out of range, or a control that is not a list, gives a plan without steps.
RandomUser::Plan RandomUser::clickListEntry(int window, int tag, int row, int presses) {
    Plan plan;
    TForm* form = TApplication::instance().findForm(window);
    auto* list = qobject_cast<TListBox*>(ControlOf(form, tag));
    auto* widget = list ? qobject_cast<QListWidget*>(list->widget()) : nullptr;
    plan.what = "w" + std::to_string(window) + " click entry " + std::to_string(row) + " of " +
                Describe(list);
    if (!widget || !widget->item(row)) return plan;
    const QRect entry = widget->visualItemRect(widget->item(row));
    // The entry's rectangle counts from the list's viewport, whereas planClick wants client
    // coordinates of the form.
    const QPoint at = widget->viewport()->mapTo(form->clientWidget(), entry.center());
    planClick(plan, *form, at, Qt::LeftButton, presses);
    return plan;
}

// Both names are compared whole, without ampersands and with case. The title is found while
// planning, the line only once the popup is open; a line that matches nothing sends no event and
// leaves the menu open.
RandomUser::Plan RandomUser::chooseMenu(const std::string& menu, const std::string& line) {
    Plan plan;
    plan.what = "menu " + menu + " > " + line;
    TForm* main = TApplication::instance().findForm(kMainWindow);
    if (!main || !main->formWidget()) return plan;
    QWidget* top = main->formWidget();
    QMenuBar* bar = main->formWidget()->menuBar();
    QAction* title = nullptr;
    for (QAction* action : bar->actions())
        if (action->isVisible() && WithoutAmpersand(action->text()).toStdString() == menu)
            title = action;
    if (!title) return plan;
    const QPoint at = bar->mapTo(top, bar->actionGeometry(title).center());
    auto lineStep = [this, line](QEvent::Type type) {
        return [this, line, type] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            for (QAction* action : popup->actions())
                if (WithoutAmpersand(action->text()).toStdString() == line)
                    RealMouse(popup, popup->actionGeometry(action).center(), type, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              nextEventTime(15));
        };
    };
    // The press turns to the main window first, as a user's click would; the release needs no such
    // step.
    plan.steps.push_back([this, top = QPointer<QWidget>(top), at] {
        TurnTo(top);
        RealMouse(top, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
                  nextEventTime(15));
    });
    plan.steps.push_back([this, top = QPointer<QWidget>(top), at] {
        RealMouse(top, at, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
                  nextEventTime(15));
    });
    plan.steps.push_back(lineStep(QEvent::MouseButtonPress));
    plan.steps.push_back(lineStep(QEvent::MouseButtonRelease));
    return plan;
}

// Passes no text with the key, so it suits keys such as Return or Escape rather than typing into a
// field.
RandomUser::Plan RandomUser::pressKey(int window, int key) {
    Plan plan;
    plan.what = "w" + std::to_string(window) + " key " + std::to_string(key);
    if (TForm* form = TApplication::instance().findForm(window))
        plan.steps.push_back(keyStep(*form, key, Qt::NoModifier, QString()));
    return plan;
}

// The description comes from planClose, so a window that is not found gives an action with neither
// text nor steps.
RandomUser::Plan RandomUser::closeBox(int window) {
    Plan plan;
    if (TForm* form = TApplication::instance().findForm(window)) planClose(plan, *form);
    return plan;
}

}  // namespace tvl::robust
