// The later chooser and the set-up of each pedigree: fields, symbols, menus, saved files.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/pedigree_windows.h"
#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "pedigree/pedigree_file.h"
#include "pedigree/pedigree_file_procedures.h"
#include "pedigree/stored_pedigrees.h"
#include "startup_fixture.h"
#include "toolbox/string_table.h"
#include "toolbox/toolbox_call.h"

namespace tvl::test {
namespace {

namespace fs = std::filesystem;

// Reads stored pedigree k afresh into a local PedigreeData through the string table, so the
// expected count comes from the stored text itself and can be compared with what the set-up left
// in SharedData.
int StoredCount(int k) {
    PedigreeData pedigree;
    ReadStoredPedigree([](int g, int i) { return GetIndString(g, i); }, k, pedigree);
    return pedigree.IndividualCount;
}

// Each stored pedigree's sexes, links and boxes, in the order they matter for a comparison.
bool SamePedigree(const PedigreeData& a, const PedigreeData& b) {
    // The counts must agree before the loop, which runs to a's count. Slots beyond that count are
    // ignored, so leftovers of an earlier pedigree there make no difference. Flags such as
    // CousinPedigree and PedigreeChanged are not compared either; tests that depend on them check
    // them separately.
    if (a.IndividualCount != b.IndividualCount) return false;
    for (int i = 1; i <= a.IndividualCount; ++i) {
        if (a.IndividualSex[i] != b.IndividualSex[i] ||
            a.IndividualParents[i] != b.IndividualParents[i] || a.offnum[i] != b.offnum[i] ||
            a.IndividualOffspring[i] != b.IndividualOffspring[i] ||
            a.IndividualBox[i] != b.IndividualBox[i])
            return false;
    }
    return true;
}

// The user of the platform's open dialog: types the path into its name field and presses Open;
// reads a message box that follows and closes it; cancels the dialog when it stays open.
class OpenDialogUser {
  public:
    explicit OpenDialogUser(std::string typed) : typed_(std::move(typed)) {
        // Holds for the lifetime of this object; the destructor switches it off again.
        TestSeams().dialogsAnsweredByEvents = true;
        // The code that opens a modal dialog blocks until it closes, so the user acts from a
        // timer, which still fires inside the dialog's own event loop.
        QObject::connect(&timer_, &QTimer::timeout, [this] { Act(); });
        timer_.start(10);
    }
    ~OpenDialogUser() { TestSeams().dialogsAnsweredByEvents = false; }
    const std::vector<std::string>& messages() const { return messages_; }

  private:
    // Takes one action per tick, chosen by the modal window that is active at that moment; with no
    // modal window the tick does nothing. A refused name thus takes several ticks: type and press
    // Open, read and close the message box, then reject the dialog.
    void Act() {
        QWidget* modal = QApplication::activeModalWidget();
        // Tested before the file dialog, because a message box that answers the typed name stands
        // over that dialog and is then the active modal widget.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages_.push_back(box->text().toStdString());
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !typedIn_) {
            // Set before the typing, so a later tick that still finds the dialog open goes to the
            // reject branch instead of typing the name again.
            typedIn_ = true;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            // Each character goes in as a key press with key code 0 and the character as its text;
            // the line edit inserts the text of the event.
            for (const QChar c : QString::fromStdString(typed_)) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(name, &press);
            }
            // Clicked once this turn has ended, so that the next turn sees what the click opens.
            QPushButton* open =
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
            QTimer::singleShot(0, open, &QPushButton::click);
        } else if (dialog) {
            // The name was typed on an earlier tick and the dialog is still there, so it did not
            // take the name. Rejecting it lets the blocked caller return.
            dialog->reject();
        }
    }

    std::string typed_;
    bool typedIn_ = false;
    std::vector<std::string> messages_;
    // Declared last and therefore destroyed first, before the strings that Act uses.
    QTimer timer_;
};

class ChooserTest : public StartupTest {
  protected:
    // Get pedigree...: the chooser in its later form, then the set-up.
    void GetPedigree(UserAction inChooser) {
        // One entry for window 300, the chooser. Other windows that open need an answer from the
        // test's own seams.
        Script({{300, inChooser}});
        try {
            SetUpPedigree(true);
        } catch (const ScriptEnded&) {
        }
        // ScriptEnded is swallowed above, so this check is what shows that the chooser came up and
        // its action was used.
        EXPECT_TRUE(script.empty());
    }
    // Creates the shared folder but not the file. Files from an earlier run may still be there, so
    // tests write their file anew or clear it before they use it.
    fs::path TempFile(const std::string& name) {
        const fs::path dir = fs::temp_directory_path() / "tovalin_startup_tests";
        fs::create_directories(dir);
        return dir / name;
    }
};

// ---- the chooser of Get pedigree... ----

TEST_F(ChooserTest, LaterChooserOffersCancelAndKeepsThePedigreeOnIt) {
    ASSERT_TRUE(StartWith(1));
    // A copy, not a reference: the set-up works on SharedData.Pedigree in place, and a reference
    // would compare equal to itself.
    const PedigreeData before = SharedData.Pedigree;
    // Runs on the open chooser, before Cancel (990) is pressed.
    auto look = [](TForm& w) {
        EXPECT_TRUE(Find<TControl>(w, 990)->visible());
        for (int tag : {40, 970, 980}) EXPECT_FALSE(Find<TControl>(w, tag)->visible()) << tag;
        EXPECT_EQ(Find<TControl>(w, 41)->top(), 30);
    };
    GetPedigree(Inspect(look, Press(990)));
    EXPECT_EQ(SharedData.App.ProceedFlag, 0);
    EXPECT_TRUE(SamePedigree(SharedData.Pedigree, before));
    EXPECT_EQ(SharedData.Pedigree.CousinPedigree, 1);
    // The symbol of individual i has tag 320 + i, so individual 1 is item 321.
    for (int i = 1; i <= before.IndividualCount; ++i) EXPECT_TRUE(Shown(320 + i)) << i;
}

// Without memo 40 the later chooser closes up: its text stands as far above the list, and the
// window ends as far below its lowest control, as at start-up.
TEST_F(ChooserTest, LaterChooserClosesUpUnderItsText) {
    struct Layout {
        int textToList = 0, belowLowest = 0;
    };
    // Returns an inspector that writes into the given Layout by reference, so both Layouts are
    // declared before the scripts that fill them. For example, a text from 30 to 50 with the list
    // at 60 gives textToList 10.
    auto measure = [](Layout& layout) {
        return [&layout](TForm& w) {
            const TControl* text = Find<TControl>(w, 41);
            layout.textToList = VisibleList(w)->top() - (text->top() + text->height());
            // The lowest bottom edge among visible controls. Hidden ones are skipped, since a
            // hidden memo must not count as the end of the content, and components that are not
            // controls fail the cast.
            int lowest = 0;
            for (int i = 0; i < w.componentCount(); ++i)
                if (auto* control = qobject_cast<TControl*>(w.component(i));
                    control && control->visible())
                    lowest = std::max(lowest, control->top() + control->height());
            // The window has no menu bar: its widget is its client area.
            layout.belowLowest = w.formWidget()->height() - lowest;
        };
    };
    Layout atStartup, later;
    Script(
        {{240, PressOk()}, {205, PressOk()}, {300, Inspect(measure(atStartup), ChooseEntry(1))}});
    ASSERT_TRUE(Start());
    GetPedigree(Inspect(measure(later), Press(990)));
    EXPECT_EQ(later.textToList, atStartup.textToList);
    EXPECT_EQ(later.belowLowest, atStartup.belowLowest);
}

// The chooser opens with the keys in its visible list: Down moves the selection at once and
// Return accepts it, at start-up and from Get pedigree... alike, in both modes.
TEST_F(ChooserTest, ChooserTakesDownAndReturnAtOnce) {
    for (bool calculation : {false, true}) {
        SCOPED_TRACE(calculation ? "calculation" : "simulation");
        // The loop runs two complete start-ups in one test, so the fixture is taken down and set
        // up again by hand before each.
        TearDown();
        SetUp();
        // The start-up windows in order: 240, then 205, where button 950 chooses calculation and
        // OK keeps simulation, then the chooser 300.
        Script({{240, PressOk()},
                {205, calculation ? Press(950) : PressOk()},
                {300, TypeKeys({KeyCode::Down, KeyCode::Enter})}});
        ASSERT_TRUE(Start());
        // The selection starts on entry 1, so one Down gives 2.
        EXPECT_EQ(SharedData.App.ChooserChoice, 2);
        EXPECT_EQ(SharedData.Pedigree.IndividualCount, StoredCount(2));
        GetPedigree(TypeKeys({KeyCode::Down, KeyCode::Down, KeyCode::Enter}));
        // Two Downs give 3, which shows that the later chooser starts on entry 1 again and not on
        // the earlier choice 2; from there two Downs would lead to 4.
        EXPECT_EQ(SharedData.App.ChooserChoice, 3);
        EXPECT_EQ(SharedData.Pedigree.IndividualCount, StoredCount(3));
    }
}

// A double-click at start-up must not turn a later Cancel into acceptance.
TEST_F(ChooserTest, StartupDoubleClickDoesNotAcceptALaterCancel) {
    Script({{240, PressOk()}, {205, PressOk()}, {300, DoubleClickEntry(2)}});
    ASSERT_TRUE(Start());
    const PedigreeData sibMating = SharedData.Pedigree;
    ASSERT_EQ(sibMating.IndividualCount, 11);
    GetPedigree(Press(990));
    // The double-click left an acceptance behind at start-up; a flag of 0 shows that Cancel was
    // taken as Cancel.
    EXPECT_EQ(SharedData.App.ProceedFlag, 0);
    EXPECT_TRUE(SamePedigree(SharedData.Pedigree, sibMating));
    // A double-click in the later chooser still accepts its entry.
    GetPedigree(DoubleClickEntry(3));
    EXPECT_EQ(SharedData.App.ChooserChoice, 3);
    EXPECT_EQ(SharedData.Pedigree.IndividualCount, StoredCount(3));
}

// The two model flags set before the chooser opens, the entry chosen in it and the chromosome
// count expected afterwards.
struct ChromosomeCase {
    byte multiple, haplo;
    int entry;
    int count;
};

// Runs without the start-up windows, so the test body puts the needed state into SharedData
// itself.
class ChromosomeCount : public ChooserTest, public ::testing::WithParamInterface<ChromosomeCase> {};

TEST_P(ChromosomeCount, SetUpEntryGivesTheModelsChromosomeCount) {
    const ChromosomeCase c = GetParam();
    ToolboxCall(tbInitToolbox);  // the chooser's entries
    SharedData.App.SimulationMode = 1;
    // Together with simulation mode, this stands for a program in which a pedigree has been chosen
    // before, the situation in which Get pedigree... is used.
    SharedData.App.PedigreeChosen = 1;
    SharedData.Simulation.MultipleChromosomes = c.multiple;
    SharedData.Simulation.HaploDiploidyMode = c.haplo;
    GetPedigree(ChooseEntry(c.entry));
    EXPECT_EQ(SharedData.App.ChooserChoice, c.entry);
    EXPECT_EQ(SharedData.Simulation.ChromosomeCount, c.count);
}

// Without multiple chromosomes the count is 32, whatever the other flag or the entry. With them it
// is 20 for haplo-diploidy or for entry 4 (self fertilisation), else 23: {1, 1, 2} gives 20
// through the flag, {1, 0, 4} gives 20 through the entry, and {1, 0, 2} gives 23.
INSTANTIATE_TEST_SUITE_P(Models, ChromosomeCount,
                         ::testing::Values(ChromosomeCase{0, 0, 1, 32}, ChromosomeCase{0, 1, 4, 32},
                                           ChromosomeCase{1, 1, 2, 20}, ChromosomeCase{1, 0, 4, 20},
                                           ChromosomeCase{1, 0, 2, 23},
                                           ChromosomeCase{1, 0, 3, 23}));

// ---- each stored pedigree in each mode (the calculation list has no self fertilisation) ----

struct StoredCase {
    int choice;
    bool calculation;
};

class StoredPedigree : public ChooserTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredPedigree, IsLoadedDrawnAndGivenTheModesMenus) {
    const auto [choice, calculation] = GetParam();
    ASSERT_TRUE(StartWith(choice, calculation));
    const PedigreeData& ped = SharedData.Pedigree;
    const bool selfing = choice == 4;
    ASSERT_EQ(ped.IndividualCount, StoredCount(choice));
    for (int i = 1; i <= ped.IndividualCount; ++i) EXPECT_TRUE(Shown(320 + i)) << i;
    // With n individuals the symbols in use are 321 to 320 + n, so 321 + n is the first that must
    // stay hidden.
    EXPECT_FALSE(Shown(321 + ped.IndividualCount));
    EXPECT_TRUE(Shown(850));
    EXPECT_EQ(ped.PedigreeChanged, 0);
    EXPECT_EQ(ped.CousinPedigree, choice == 1);
    EXPECT_EQ(ped.SelfingPedigree, selfing);
    EXPECT_EQ(SharedData.Simulation.ChromosomeCount, selfing ? 20 : 23);
    // File menu.
    EXPECT_FALSE(Enabled(134));
    EXPECT_EQ(Checked(138), calculation);
    EXPECT_EQ(Checked(139), !calculation);
    // With the selfing pedigree neither mode item can be chosen, although 139 still carries the
    // check mark; the calculation list has no such pedigree to switch to.
    EXPECT_EQ(Enabled(138), !selfing);
    EXPECT_EQ(Enabled(139), !selfing);
    EXPECT_EQ(Enabled(133), !calculation);
    EXPECT_EQ(Menu(125)->visible(), calculation);
    EXPECT_EQ(Menu(126)->visible(), !calculation);
    EXPECT_TRUE(Shown(900));
    if (calculation) {
        EXPECT_TRUE(Shown(910));
        EXPECT_TRUE(Shown(920));
        EXPECT_TRUE(Shown(930));
        EXPECT_EQ(MainItem(930)->caption(), "Edit pedigree");
    } else {
        EXPECT_FALSE(Shown(910));
        EXPECT_FALSE(Shown(920));
        EXPECT_TRUE(Checked(141));
        EXPECT_FALSE(Checked(142));
        // The editing and study items stay off at the start of a simulation, and StudyMenusHeld
        // records that the study menus are held back.
        for (int tag : {148, 143, 144, 132, 150}) EXPECT_FALSE(Enabled(tag)) << tag;
        EXPECT_EQ(Enabled(149), !selfing);
        EXPECT_EQ(ped.StudyMenusHeld, 1);
        EXPECT_TRUE(Shown(240));  // the thumbnail of the simulation layout
    }
}

INSTANTIATE_TEST_SUITE_P(ChoicesAndModes, StoredPedigree,
                         ::testing::Values(StoredCase{1, false}, StoredCase{2, false},
                                           StoredCase{3, false}, StoredCase{4, false},
                                           StoredCase{1, true}, StoredCase{2, true},
                                           StoredCase{3, true}));

TEST_F(ChooserTest, ReplacingALargerPedigreeHidesTheSymbolsItNoLongerUses) {
    // Calculation mode, starting with the larger of the two pedigrees, so that the replacement
    // leaves symbols over.
    ASSERT_TRUE(StartWith(2, true));
    const int sibMating = SharedData.Pedigree.IndividualCount;
    GetPedigree(ChooseEntry(1));
    const int cousins = SharedData.Pedigree.IndividualCount;
    // Guards the loop below, which would check nothing if the new pedigree were not the smaller
    // one.
    ASSERT_LT(cousins, sibMating);
    for (int i = cousins + 1; i <= sibMating; ++i) EXPECT_FALSE(Shown(320 + i)) << i;
}

// ---- switching modes after the start-up ----

TEST_F(ChooserTest, ModeSwitchesShowThePedigreeAndBringBackItsCalculationLayout) {
    ASSERT_TRUE(StartWith(1, true));
    // Keeps the calculation layout, boxes included, for the comparison after the return; the
    // simulation layout replaces the boxes in between.
    const PedigreeData calculation = SharedData.Pedigree;
    // Calls the menu item's handler directly, with the item itself as the sender.
    auto choose = [this](int tag) { Menu(tag)->onClick(Menu(tag)); };

    choose(139);
    EXPECT_EQ(SharedData.App.SimulationMode, 1);
    EXPECT_TRUE(Checked(139));
    EXPECT_FALSE(Checked(138));
    EXPECT_TRUE(Menu(126)->visible());
    EXPECT_FALSE(Menu(125)->visible());
    EXPECT_FALSE(Shown(910));
    for (int i = 1; i <= calculation.IndividualCount; ++i) {
        EXPECT_TRUE(Shown(320 + i)) << i;
        // The simulation layout gives each symbol the same width of 173, whatever its calculation
        // box was.
        EXPECT_EQ(MainItem(320 + i)->width(), 173) << i;
    }

    choose(138);
    EXPECT_EQ(SharedData.App.SimulationMode, 0);
    EXPECT_TRUE(Checked(138));
    EXPECT_TRUE(Menu(125)->visible());
    EXPECT_FALSE(Menu(126)->visible());
    EXPECT_TRUE(SamePedigree(SharedData.Pedigree, calculation));
    EXPECT_TRUE(Shown(910));
    EXPECT_TRUE(Shown(920));
    EXPECT_TRUE(Enabled(143));
    for (int i = 1; i <= calculation.IndividualCount; ++i) {
        const Rect& box = calculation.IndividualBox[i];
        EXPECT_TRUE(Shown(320 + i)) << i;
        // Back in calculation mode the width on screen must follow the restored box again: right
        // minus left, individual by individual.
        EXPECT_EQ(MainItem(320 + i)->width(), box.right - box.left) << i;
    }
}

// Genotypes and transfers cannot be saved: once a founder's sets are shown, Exit, the close box
// and Get pedigree... ask first, and Cancel keeps the simulation as it was.
TEST_F(ChooserTest, AStartedSimulationIsDroppedOnlyAfterTheQuestion) {
    // One way of leaving the simulation. quits tells whether OK ends the program, by ProgramExit,
    // or loads another pedigree.
    struct Way {
        const char* name;
        std::function<void()> leave;
        bool quits;
    };
    const Way ways[] = {
        {"File > Exit", [this] { Menu(-106)->onClick(Menu(-106)); }, true},
        {"the close box", [this] { SendClose(*main); }, true},
        {"File > Get pedigree...", [this] { GetPedigree(ChooseEntry(2)); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TearDown();
        SetUp();
        exits = 0;
        ASSERT_TRUE(StartWith(1));
        const Rect& founder = SharedData.Pedigree.IndividualBox[1];
        // A click in the middle of the first founder's symbol, 10 below its top edge, makes its
        // first set appear; the assertion below confirms that there is now something to lose.
        SendClick(*main, QPoint((founder.left + founder.right) / 2, founder.top + 10));
        ASSERT_EQ(SharedData.Simulation.SetPresent[1][1], 1);
        const SimulationState started = SharedData.Simulation;
        const PedigreeData pedigree = SharedData.Pedigree;
        // Cancel comes first and must leave everything in place, because the OK round then asks
        // about the same simulation.
        for (const int answer : {mrCancel, mrOk}) {
            std::vector<int> asked;
            // Records the question, window 223, and passes every other window to the script. It
            // refers to asked of this round, so it is installed anew for each answer.
            TestSeams().modalResponder = [&](TForm& window) {
                if (window.tag() != 223) return Answer(window);
                asked.push_back(223);
                return answer;
            };
            try {
                // Leaving with OK throws ProgramExit in the two quitting ways; it is caught so
                // that the checks below run for all of them.
                way.leave();
            } catch (const ProgramExit&) {
            }
            EXPECT_EQ(asked, std::vector<int>{223});
            if (answer == mrCancel) {
                EXPECT_EQ(exits, 0);
                EXPECT_TRUE(SamePedigree(SharedData.Pedigree, pedigree));
                EXPECT_EQ(SharedData.Simulation.SetPresent, started.SetPresent);
                EXPECT_EQ(SharedData.Simulation.ChromosomeSets, started.ChromosomeSets);
            } else if (way.quits) {
                EXPECT_EQ(exits, 1);
            } else {
                // Entry 2 is the sib mating, with 11 individuals.
                EXPECT_EQ(SharedData.Pedigree.IndividualCount, 11);
            }
        }
    }
}

// ---- saved pedigree files ----

TEST_F(ChooserTest, SavedPedigreeOpensAgainAsItWas) {
    ASSERT_TRUE(StartWith(3, true));
    const PedigreeData saved = SharedData.Pedigree;
    const fs::path file = TempFile("multiple.tvp");
    // The same path answers both the save dialog and the later open dialog, so entry 6 reads back
    // exactly the file that was just written.
    TestSeams().fileDialog = [&file](const FileDialogRequest&) {
        return std::optional<std::string>(file.string());
    };
    SavePedigreeFile();
    // Another pedigree is loaded in between; otherwise the comparison would hold even if opening
    // the file did nothing.
    GetPedigree(ChooseEntry(1));
    ASSERT_EQ(SharedData.Pedigree.CousinPedigree, 1);
    GetPedigree(ChooseEntry(6));
    EXPECT_EQ(SharedData.App.ProceedFlag, 1);
    EXPECT_TRUE(SamePedigree(SharedData.Pedigree, saved));
    // The first-cousin flag set by the pedigree in between must not survive the opening of the
    // file.
    EXPECT_EQ(SharedData.Pedigree.CousinPedigree, 0);
    for (int i = 1; i <= saved.IndividualCount; ++i) EXPECT_TRUE(Shown(320 + i)) << i;
    EXPECT_EQ(exits, 0);
}

// The open dialog takes a typed name as it is when that file exists, whatever its extension,
// else the name with ".tvp"; a file that may not be read is said to be so, and so is a name in
// a folder that may not be entered.
TEST_F(ChooserTest, TypedNamesOpenTheirFileOrSayWhyNot) {
    // The files hold stored pedigree 3 while the program shows pedigree 2, so the formatted text
    // tells whether a file was really opened.
    PedigreeData stored;
    ReadStoredPedigree([](int g, int i) { return GetIndString(g, i); }, 3, stored);
    const std::string multiple = FormatPedigreeFile(stored);
    ASSERT_TRUE(StartWith(2, true));
    const PedigreeData sibMating = SharedData.Pedigree;
    const fs::path folder = TempFile("typed");
    // Clears what an interrupted run may have left, since the case "absent" needs a folder without
    // that file.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"noext", "mine.tvp", "locked.tvp"})
        std::ofstream(folder / name, std::ios::binary) << multiple;
    // The refusals come from these two seams and not from file permissions: one refuses to read
    // locked.tvp, the other to look up any name directly inside the folder "closed".
    TestSeams().readRefused = [&folder](const std::string& path) {
        return path == (folder / "locked.tvp").string();
    };
    fs::create_directories(folder / "closed");
    TestSeams().lookUpRefused = [&folder](const std::string& path) {
        return fs::path(path).parent_path() == folder / "closed";
    };
    struct Case {
        const char* typed;
        bool opens;
        std::string message;
    };
    const Case cases[] = {
        {"noext", true, ""},
        {"mine", true, ""},
        {"absent", false,
         "absent\nFile not found.\nPlease verify the correct file name was given."},
        {"locked", false, "The pedigree could not be opened: the file cannot be read."},
        {"closed/mine", false, "The pedigree could not be opened: the file cannot be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the sib mating; a case that opens its file loads entry 2 again at
        // its end.
        ASSERT_TRUE(SamePedigree(SharedData.Pedigree, sibMating));
        alerts.clear();
        std::vector<std::string> messages;
        {
            // Lives just as long as this one set-up. Its messages are copied before it goes, and
            // the GetPedigree at the end of the loop then runs without events answering its
            // dialogs.
            OpenDialogUser user((folder / c.typed).string());
            GetPedigree(ChooseEntry(6));
            messages = user.messages();
        }
        EXPECT_EQ(SharedData.App.ProceedFlag, c.opens ? 1 : 0);
        EXPECT_EQ(FormatPedigreeFile(SharedData.Pedigree) == multiple, c.opens);
        // A reason may reach the student through the dialog's own message box or through the
        // program's alerts. Both are joined, so the case expects one message in total, whichever
        // way it came, and none when the file opens.
        messages.insert(messages.end(), alerts.begin(), alerts.end());
        EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.message});
        if (c.opens) GetPedigree(ChooseEntry(2));
    }
    fs::remove_all(folder);
}

// A cancelled open dialog or a refused file at start-up brings the chooser back; the
// program goes on.
TEST_F(ChooserTest, CancelledOrRefusedFileAtStartupBringsTheChooserBack) {
    const fs::path refused = TempFile("refused.tvp");
    // Lacks the leading space of the " ped*" that saved files begin with.
    std::ofstream(refused) << "ped*\r\n1\r\n";
    const fs::path outOfRange = TempFile("out_of_range.tvp");
    // Has the right header, but its next line is 40 and no individuals follow.
    std::ofstream(outOfRange) << " ped*\r\n40\r\n";
    // One answer per visit to the dialog: cancelled, then the two refused files. at() throws if
    // the dialog is asked for a fourth time.
    std::vector<std::optional<std::string>> answers = {std::nullopt, refused.string(),
                                                       outOfRange.string()};
    std::size_t asked = 0;
    TestSeams().fileDialog = [&](const FileDialogRequest&) { return answers.at(asked++); };
    // Three visits to entry 6 bring the chooser back each time; the fourth chooser takes a stored
    // pedigree, and the start-up completes.
    Script({{240, PressOk()},
            {205, PressOk()},
            {300, ChooseEntry(6)},
            {300, ChooseEntry(6)},
            {300, ChooseEntry(6)},
            {300, ChooseEntry(2)}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(exits, 0);
    // Three attempts but two alerts: the cancelled dialog says nothing, each refused file says the
    // same text once.
    EXPECT_EQ(std::count(alerts.begin(), alerts.end(), GetIndString(303, 6)), 2);
    EXPECT_EQ(SharedData.Pedigree.IndividualCount, 11);
}

// Unlike at start-up, there is a pedigree to return to, so a cancelled dialog (the empty answer)
// and a refused file both end with ProceedFlag 0, and the old pedigree and its symbols stay.
TEST_F(ChooserTest, CancelledOrRefusedFileLaterKeepsThePedigree) {
    ASSERT_TRUE(StartWith(2));
    const PedigreeData before = SharedData.Pedigree;
    const fs::path refused = TempFile("not_a_pedigree.tvp");
    std::ofstream(refused) << "hello\r\n";
    for (std::optional<std::string> answer :
         {std::optional<std::string>{}, std::optional(refused.string())}) {
        TestSeams().fileDialog = [answer](const FileDialogRequest&) { return answer; };
        GetPedigree(ChooseEntry(6));
        EXPECT_EQ(SharedData.App.ProceedFlag, 0);
        EXPECT_TRUE(SamePedigree(SharedData.Pedigree, before));
    }
    EXPECT_EQ(exits, 0);
    for (int i = 1; i <= before.IndividualCount; ++i) EXPECT_TRUE(Shown(320 + i)) << i;
}

// A set-up abandoned after the choice (the question cancelled, the dialog cancelled, the
// file refused) changes nothing: not the pedigree, nor what follows from the choice.
TEST_F(ChooserTest, AbandonedSetUpKeepsTheChromosomeCount) {
    const fs::path refused = TempFile("refused_for_count.tvp");
    std::ofstream(refused) << "hello\r\n";
    enum Way { QuestionCancelled, DialogCancelled, FileRefused };
    // The entries are paired so that the count would change in either direction: with 4 loaded it
    // is 20 and entry 2 would make it 23, and the other way round for 2 and 4.
    struct Loaded {
        int entry;       // in the simulation list
        int otherEntry;  // a stored pedigree that would change the count
    };
    for (const Loaded loaded : {Loaded{4, 2}, Loaded{2, 4}}) {
        for (const Way way : {QuestionCancelled, DialogCancelled, FileRefused}) {
            SCOPED_TRACE(std::to_string(loaded.entry) + " " + std::to_string(way));
            TearDown();
            SetUp();
            ASSERT_TRUE(StartWith(loaded.entry));
            const PedigreeData before = SharedData.Pedigree;
            const std::int32_t count = SharedData.Simulation.ChromosomeCount;
            // Entry 6 opens a file, as the cancelled dialog and the refused file need; the
            // cancelled question uses a stored pedigree instead.
            int chosen = 6;
            if (way == QuestionCancelled) {
                // Marks the pedigree as having unsaved changes, so that the set-up asks before
                // dropping it. It is set before the question is answered and after the copy, which
                // SamePedigree does not mind because it ignores this flag.
                SharedData.Pedigree.PedigreeChanged = 1;
                chosen = loaded.otherEntry;
                TestSeams().modalResponder = [this](TForm& window) {
                    return window.tag() == 223 ? mrCancel : Answer(window);
                };
            }
            // Stays empty for a cancelled dialog and names the refused file in the third way.
            std::optional<std::string> answer;
            if (way == FileRefused) answer = refused.string();
            TestSeams().fileDialog = [answer](const FileDialogRequest&) { return answer; };
            GetPedigree(ChooseEntry(chosen));
            EXPECT_EQ(SharedData.App.ProceedFlag, 0);
            EXPECT_TRUE(SamePedigree(SharedData.Pedigree, before));
            EXPECT_EQ(SharedData.Pedigree.SelfingPedigree, before.SelfingPedigree);
            // The count follows from the entry chosen, so it would already differ here if it were
            // set before the pedigree was really replaced.
            EXPECT_EQ(SharedData.Simulation.ChromosomeCount, count);
        }
    }
}

// An empty pedigree after one of five children in a generation: no earlier generation
// counts are checked against the simulation's limits.
TEST_F(ChooserTest, EmptyPedigreeAfterALargeOneBringsNoLimitsNotice) {
    ASSERT_TRUE(StartWith(2, true));
    // A reference to the live pedigree: the stale generation data must stand in SharedData when
    // the set-up begins.
    PedigreeData& ped = SharedData.Pedigree;
    ped.GenerationsConsistent = 1;
    ped.GenerationCount = 2;
    ped.PerGenerationCount[2] = 5;  // as a status-4 pedigree leaves them
    alerts.clear();
    GetPedigree(ChooseEntry(5));  // New pedigree...
    EXPECT_EQ(SharedData.Pedigree.IndividualCount, 0);
    // The text after << is evaluated just when the check fails, that is when alerts has an
    // element, so front() is not called on an empty list.
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_EQ(SharedData.Pedigree.GenerationsConsistent, 0);
}

}  // namespace
}  // namespace tvl::test
