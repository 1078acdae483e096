// DoCommand: the order of its tests, its closing and the sequences it runs itself.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "app/main_window.h"
#include "app/pedigree_windows.h"
#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "frame_fixture.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editor.h"
#include "pedigree/pedigree_file.h"
#include "pedigree/pedigree_procedures.h"
#include "pedigree/stored_pedigrees.h"
#include "tests/child_process.h"
#include "tests/pedigree/pedigree_fixtures.h"
#include "tests/small_filesystem.h"
#include "toolbox/item_steps.h"

namespace tvl {
namespace {

using test::FrameTest;

class DispatcherTest : public FrameTest {
  protected:
    // The command items that a calculation-mode study takes off (the chromosome items stay).
    static constexpr std::initializer_list<int> kCalculationItems = {131, 132, 133, 134, 138, 139,
                                                                     143, 144, 146, 148, 149, 150};

    // Stored pedigree k (1 first cousin, 2 sib mating, 3 multiple, 4 selfing) in calculation mode.
    void LoadCalculation(int k) {
        LoadStoredPedigree(k);
        AnalysePedigree();
        SharedData.App.SimulationMode = 0;
        SetModeMenus();
    }
    std::vector<int> ModalWindows() {
        std::vector<int> windows;
        for (const auto& run : modals) windows.push_back(run.window);
        return windows;
    }
    void FillFounderSet() { SharedData.Simulation.SetPresent[1][1] = 1; }
    std::vector<Rect> Boxes() {
        const PedigreeData& ped = SharedData.Pedigree;
        return {ped.IndividualBox.begin(), ped.IndividualBox.begin() + ped.IndividualCount};
    }
};

// ---- routing and closing ----

TEST_F(DispatcherTest, ClosingClearsTheCommandWordsAndShowsTheMainWindow) {
    const std::pair<int, int> commands[] = {
        {850, 753},  // the drawing area: nothing to do
        {138, 102},  // the current mode's own File item
        {900, 753},  // context help
        {164, 108},  // a tutorial
    };
    for (auto [tag, window] : commands) {
        SCOPED_TRACE(tag);
        main->hide();
        ToolboxGlobals.ClickCount = 2;
        ToolboxGlobals.ClickPosition = 4;
        ToolboxGlobals.CommandItem = 4;
        Command(tag, window);
        EXPECT_EQ(ToolboxGlobals.CommandTag, 0);
        EXPECT_EQ(ToolboxGlobals.ItemHit, 0);
        EXPECT_EQ(ToolboxGlobals.ClickSource, 0);
        EXPECT_EQ(ToolboxGlobals.ClickPosition, 0);
        EXPECT_EQ(ToolboxGlobals.ClickCount, 0);
        EXPECT_EQ(ToolboxGlobals.CommandMenu, window);
        EXPECT_EQ(ToolboxGlobals.CommandItem, 4);
        EXPECT_TRUE(main->visible());
    }
}

struct WindowCase {
    const char* name;
    int tag, window;
    std::initializer_list<int> hits;
    std::vector<int> windows;
};

TEST_F(DispatcherTest, InformationWindowsAndTheirOrder) {
    const WindowCase cases[] = {
        {"About, OK", 101, 108, {1000}, {200}},
        {"About, More", 101, 108, {900, 1000}, {200, 230}},
        {"Tag 101 from the path list is a path-list click", 101, 220, {}, {}},
        {"Program description", 161, 108, {}, {230}},
        {"Representing pedigrees", 166, 108, {}, {260}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        modals.clear();
        AnswerModals(c.hits);
        Command(c.tag, c.window);
        EXPECT_EQ(ModalWindows(), c.windows);
    }
}

// Where two rows take the same Tag, the first whose test holds runs: a table of commands and
// what must (or must not) follow, which fails when such rows change places.
TEST_F(DispatcherTest, RowsThatShareATagRunInTheirOrder) {
    struct Case {
        const char* name;
        int tag, window;
        std::function<void()> before;
        std::function<void()> check;
    };
    auto noModal = [this] { EXPECT_TRUE(ModalWindows().empty()); };
    const Case cases[] = {
        {"? of the answers window is the answer help, not the context help", 900, 342, [] {},
         [this] { EXPECT_EQ(ModalWindows(), std::vector<int>{332}); }},
        {"? of the main window is the context help", 900, 753, [] {},
         [this] { EXPECT_FALSE(ModalWindows().empty()); }},
        {"Tag 101 of the path list is not About", 101, 220, [] {}, noModal},
        {"Tag 101 of the Information menu is About", 101, 108, [] {},
         [this] { EXPECT_EQ(ModalWindows(), std::vector<int>{200}); }},
        {"a symbol while an answer is open does nothing", 321, 753,
         [] { SharedData.Study.AnswerWindowOpen = 1; }, [this] { EXPECT_EQ(Item(781), nullptr); }},
        {"a symbol in the editor without a tool is selected", 321, 753, [] {},
         [this] { EXPECT_NE(Item(781), nullptr); }},
        {"Simulation in simulation mode changes nothing", 139, 102,
         [] { SharedData.App.SimulationMode = 1; },
         [] { EXPECT_EQ(SharedData.Editor.EditingPedigree, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadCalculation(2);
        RedrawIndividualSymbols();
        ChooseMenu(148);  // the editor, its Adjust tool taken off
        SetToolState(8);
        modals.clear();
        c.before();
        Command(c.tag, c.window);
        c.check();
        SharedData.Study.AnswerWindowOpen = 0;
        SharedData.App.SimulationMode = 0;
        if (SharedData.Editor.EditingPedigree) ChooseMenu(148);
    }
}

// Each tool image of the palette highlights its tool; its highlighted image takes it off.
TEST_F(DispatcherTest, ToolImageTagsNameTheirTools) {
    ChooseMenu(132);
    for (int tool = 1; tool <= 4; ++tool) {
        Command(310 + tool, 211);
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(SharedData.Editor.EditorTools[t], t == tool) << tool;
        Command(314 + tool, 211);
        EXPECT_EQ(SharedData.Editor.EditorTools[tool], 0) << tool;
    }
}

// After a start in simulation, calculation mode shows its command buttons in one row, and
// they stay there through a new pedigree.
TEST_F(DispatcherTest, CalculationButtonsStandInOneRowAfterASwitchFromSimulation) {
    LoadStoredPedigree(2);
    AnalysePedigree();
    SharedData.App.SimulationMode = 1;
    SetModeMenus();
    auto places = [this] {
        std::vector<std::pair<int, int>> shown;
        for (int tag : {910, 920, 930, 900})
            shown.emplace_back(Item(tag)->left(), Item(tag)->top());
        return shown;
    };
    ChooseMenu(138);
    ASSERT_EQ(SharedData.App.SimulationMode, 0);
    const auto afterSwitch = places();
    SpreadMainButtons(4);
    EXPECT_EQ(afterSwitch, places());
    ChooseMenu(132);
    EXPECT_EQ(afterSwitch, places());
}

// The editor entered with a new pedigree from the chooser shows Finish editing in the row.
TEST_F(DispatcherTest, FinishEditingStandsInTheRowOfANewPedigree) {
    SharedData.App.SimulationMode = 0;
    SharedData.App.ProceedFlag = 1;
    SharedData.App.ChooserChoice = 5;  // New pedigree...
    SetUpPedigree(false);
    ASSERT_EQ(SharedData.Editor.EditingPedigree, 1);
    ASSERT_TRUE(Shown(930));
    const QPoint finish(Item(930)->left(), Item(930)->top());
    SpreadMainButtons(4);
    EXPECT_EQ(finish, QPoint(Item(930)->left(), Item(930)->top()));
}

TEST_F(DispatcherTest, ExitEndsTheProgram) {
    EXPECT_THROW(ChooseMenu(-106), ProgramExit);
    EXPECT_EQ(exits, 1);
}

// File > Exit and the close box drop unsaved changes only after the question; Cancel keeps
// the program and the pedigree as they were.
TEST_F(DispatcherTest, ExitAndTheCloseBoxAskBeforeAnUnsavedPedigreeIsLost) {
    const std::function<void()> ways[] = {
        [this] { ChooseMenu(-106); },
        [this] { main->formWidget()->close(); },
    };
    for (const auto& quit : ways) {
        ChooseMenu(132);  // New pedigree: the editor adds a female where the mouse is
        TestSeams().pointer = [this] {
            return PointerState{main->clientToGlobal({200, 200}), false};
        };
        Command(850, 753);
        ASSERT_EQ(SharedData.Pedigree.IndividualCount, 1);
        modals.clear();
        AnswerModals({990});
        quit();
        EXPECT_EQ(exits, 0);
        ASSERT_EQ(modals.size(), 1u);
        EXPECT_EQ(modals[0].window, 223);
        EXPECT_EQ(modals[0].label40, "Are you sure that you want to quit current pedigree?");
        EXPECT_EQ(SharedData.Pedigree.IndividualCount, 1);
        EXPECT_TRUE(Shown(321));
        AnswerModals({1000});
        EXPECT_THROW(quit(), ProgramExit);
        EXPECT_EQ(exits, 1);
        exits = 0;
    }
}

// PedigreeChanged holds exactly when something would be lost: a stored pedigree, a study on
// it and a saved pedigree leave nothing unsaved, so Exit asks nothing and Save stays off.
TEST_F(DispatcherTest, OnlyUnsavedChangesMakeExitAskOrSaveComeOn) {
    const std::string path = ::testing::TempDir() + "tovalin-unsaved-routes.tvp";
    TestSeams().fileDialog = [&](const FileDialogRequest&) { return std::optional{path}; };
    TestSeams().pointer = [this] { return PointerState{main->clientToGlobal({300, 300}), false}; };
    struct Route {
        const char* name;
        std::function<void()> steps;
        bool unsaved;
    };
    const Route routes[] = {
        {"stored pedigree as set up", [] {}, false},
        {"a study started and finished",
         [this] {
             ChooseMenu(143);
             EXPECT_GT(SharedData.Study.SharingStage, 0);
             ChooseMenu(143);
             EXPECT_EQ(SharedData.Study.SharingStage, 0);
         },
         false},
        {"an individual added",
         [this] {
             ChooseMenu(148);
             SetToolState(2);
             Command(850, 753);
         },
         true},
        {"an individual added, then saved",
         [this] {
             ChooseMenu(148);
             SetToolState(2);
             Command(850, 753);
             ChooseMenu(148);
             ChooseMenu(134);
         },
         false},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        LoadCalculation(2);
        route.steps();
        EXPECT_EQ(SharedData.Pedigree.PedigreeChanged, route.unsaved);
        if (!SharedData.Editor.EditingPedigree && !SharedData.Pedigree.PedigreeEdited) {
            EXPECT_FALSE(Enabled(134));
        }
        modals.clear();
        AnswerModals({990});
        if (route.unsaved) {
            ChooseMenu(-106);
            EXPECT_EQ(exits, 0);
            ASSERT_EQ(modals.size(), 1u);
            EXPECT_EQ(modals[0].window, 223);
        } else {
            EXPECT_THROW(ChooseMenu(-106), ProgramExit);
            EXPECT_TRUE(modals.empty());
        }
        exits = 0;
        if (SharedData.Editor.EditingPedigree) Command(930, 753);
    }
    std::remove(path.c_str());
}

TEST_F(DispatcherTest, SaveWritesThePedigreeAndRedrawsItsLines) {
    LoadCalculation(3);
    const std::string path = ::testing::TempDir() + "tovalin-dispatcher-save.tvp";
    std::remove(path.c_str());
    TestSeams().fileDialog = [&](const FileDialogRequest&) { return std::optional{path}; };
    ChooseMenu(134);
    std::ifstream file(path);
    std::string header;
    std::getline(file, header);
    EXPECT_EQ(header.substr(0, 5), " ped*");
    EXPECT_TRUE(Shown(850));
    std::remove(path.c_str());
}

#ifndef _WIN32
// File > Save as a student would make it fail: the pedigree saved before stands in a folder
// that takes new files, or in one where the student may make none (the file is then written in
// place), and the disk refuses the new pedigree part-way.
class FailedSaveTest : public DispatcherTest {
  protected:
    void SetUp() override {
        DispatcherTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("tovalin-dispatcher-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "disk");
        test::LetOrdinaryUserMakeFiles(folder, true);
    }
    void TearDown() override {
        disk.Unmount();
        std::error_code ignored;
        for (const std::filesystem::path& made : {folder, folder / "disk"})
            std::filesystem::permissions(made, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder);
        DispatcherTest::TearDown();
    }

    // The new pedigree, changed since it was saved.
    std::string LoadChangedPedigree() {
        LoadCalculation(3);
        SharedData.Pedigree.PedigreeChanged = 1;
        SetAllMenuItems({134}, true);
        return FormatPedigreeFile(SharedData.Pedigree);
    }
    // File > Save to the path as the student, in a child process, with writes limited where
    // asked: what the student is told, whether the pedigree stays unsaved, and whether Exit then
    // asks before it ends the program.
    std::string SaveAsStudent(const std::filesystem::path& path,
                              std::optional<rlim_t> fileSizeLimit = {}) {
        const test::ChildResult saved =
            test::InChild({.asOrdinaryUser = true, .fileSizeLimit = fileSizeLimit}, [&] {
                TestSeams().fileDialog = [&](const FileDialogRequest&) {
                    return std::optional{path.string()};
                };
                PickMenu(134);
                std::string outcome = alerts.empty() ? "" : alerts.back().second;
                outcome += SharedData.Pedigree.PedigreeChanged ? " | unsaved" : " | saved";
                modals.clear();
                AnswerModals({990});
                try {
                    ChooseMenu(-106);
                } catch (const ProgramExit&) {
                    return outcome + " | Exit ends";
                }
                return outcome + (modals.size() == 1 && modals[0].window == 223
                                      ? " | Exit asks"
                                      : " | Exit neither asks nor ends");
            });
        EXPECT_TRUE(saved.ran) << saved.text;
        return saved.text;
    }
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static constexpr char kFailed[] =
        "The pedigree could not be saved: the file cannot be written; it is unchanged. | "
        "unsaved | Exit asks";
    static constexpr char kSaved[] = " | saved | Exit ends";
    std::filesystem::path folder;
    test::SmallFilesystem disk;
};

// A write that stops part-way, as a quota or an input/output error stops it.
TEST_F(FailedSaveTest, AWriteThatStopsPartWayLeavesThePedigreeSavedBefore) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    const std::string saved = LoadChangedPedigree();
    const std::string before = "the pedigree saved before";
    for (const bool newFilesTaken : {true, false}) {
        SCOPED_TRACE(newFilesTaken ? "a folder that takes new files" : "written in place");
        const std::filesystem::path path = folder / "kept.tvp";
        std::ofstream(path, std::ios::binary) << before;
        test::LetOrdinaryUserMakeFiles(folder, newFilesTaken);
        EXPECT_EQ(SaveAsStudent(path, saved.size() / 2), kFailed);
        EXPECT_EQ(Contents(path), before);
        EXPECT_EQ(SaveAsStudent(path), kSaved) << "the same save without the limit";
        EXPECT_EQ(Contents(path), saved);
        test::LetOrdinaryUserMakeFiles(folder, true);
    }
}

// A full disk, made for the test. In place, the new pedigree fits the room that the file it
// replaces has, unless that file is empty. Where the disk has no room for a new file, the save
// is refused, not written in place.
TEST_F(FailedSaveTest, AFullDiskLeavesThePedigreeSavedBeforeOrTheWholeNewOne) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    LoadCalculation(1);
    const std::string earlier = FormatPedigreeFile(SharedData.Pedigree);
    const std::string saved = LoadChangedPedigree();
    struct Case {
        const char* name;
        bool newFilesTaken;
        bool noEntryLeft;  // else no byte left
        std::string before;
        bool replaced;
    };
    const Case cases[] = {
        {"a folder that takes new files", true, false, earlier, false},
        {"no room for a new file entry", true, true, earlier, false},
        {"in place, an empty file", false, false, "", false},
        {"in place, a pedigree file", false, false, earlier, true},
    };
    const std::filesystem::path at = folder / "disk";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (const std::string why = disk.Mount(at, 64, 64); !why.empty()) GTEST_SKIP() << why;
        const std::filesystem::path path = at / "kept.tvp";
        std::ofstream(path, std::ios::binary) << c.before;
        if (c.noEntryLeft)
            disk.FillFiles();
        else
            disk.FillSpace("filler");
        test::LetOrdinaryUserMakeFiles(at, c.newFilesTaken);
        EXPECT_EQ(SaveAsStudent(path), c.replaced ? kSaved : kFailed);
        EXPECT_EQ(Contents(path), c.replaced ? saved : c.before);
        disk.Unmount();
    }
}
#endif

// The tool palette that Edit pedigree opens has a title bar to move it by, but no minimize,
// maximize or close button: minimizing it hid the whole program, maximizing it covered the
// pedigree.
TEST_F(DispatcherTest, ThePaletteOfTheEditorHasNoTitleBarButtons) {
    LoadCalculation(2);
    main->show();
    const TControl* edit = Item(930);
    ASSERT_TRUE(Shown(930));
    SendClick(*main, QPoint(edit->left() + edit->width() / 2, edit->top() + edit->height() / 2));
    ASSERT_EQ(SharedData.Editor.EditingPedigree, 1);
    TForm* palette = FindWindow(211);
    ASSERT_TRUE(palette && palette->visible());
    const Qt::WindowFlags flags = palette->formWidget()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button :
         {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    // Nor is it resized, or left minimized by a window manager that offers these anyway.
    QWidget* widget = palette->formWidget();
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
    widget->showMinimized();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget->isMinimized());
    EXPECT_TRUE(palette->visible());
}

// ---- New pedigree ----

TEST_F(DispatcherTest, NewPedigreeAsksBeforeAChangedPedigreeGoes) {
    LoadCalculation(2);
    SharedData.Pedigree.CousinPedigree = 1;
    SharedData.Pedigree.PedigreeChanged = 1;
    AnswerModals({990});
    ChooseMenu(132);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40, "Are you sure that you want to quit current pedigree?");
    EXPECT_EQ(SharedData.Pedigree.CousinPedigree, 1);
    EXPECT_EQ(SharedData.Editor.CanvasAddsIndividuals, 0);

    AnswerModals({1000});
    ChooseMenu(132);
    EXPECT_EQ(SharedData.Pedigree.CousinPedigree, 0);
    EXPECT_EQ(SharedData.Editor.CanvasAddsIndividuals, 1);

    // An individual just added, with no line yet, is asked for too; Cancel keeps it. The empty
    // pedigree is analysed first, as the chooser's New pedigree does, so no earlier status helps.
    AnalysePedigree();
    ASSERT_LE(SharedData.Pedigree.PedigreeStatus, 1);
    TestSeams().pointer = [this] { return PointerState{main->clientToGlobal({200, 200}), false}; };
    Command(850, 753);
    ASSERT_EQ(SharedData.Pedigree.IndividualCount, 1);
    modals.clear();
    AnswerModals({990});
    ChooseMenu(132);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40, "Are you sure that you want to quit current pedigree?");
    EXPECT_EQ(SharedData.Pedigree.IndividualCount, 1);
    EXPECT_TRUE(Shown(321));

    // An unchanged pedigree goes without a question; only the editor's help follows.
    modals.clear();
    SharedData.Pedigree.PedigreeChanged = 0;
    ChooseMenu(132);
    EXPECT_EQ(ModalWindows(), std::vector<int>{314});
}

// ---- mode switches ----

TEST_F(DispatcherTest, ToSimulationAndBackKeepsLayoutAndUnsavedState) {
    LoadCalculation(1);
    ASSERT_EQ(SharedData.Pedigree.PedigreeStatus, 2);
    const std::vector<Rect> calculationBoxes = Boxes();
    SharedData.Pedigree.PedigreeChanged = 1;
    SharedData.Simulation.TransferCount = 3;
    SetAllMenuItems({170, 134}, true);

    ChooseMenu(139);
    EXPECT_TRUE(modals.empty());
    EXPECT_EQ(SharedData.App.SimulationMode, 1);
    EXPECT_TRUE(Checked(139));
    EXPECT_FALSE(Checked(138));
    EXPECT_TRUE(Enabled(133));
    for (int tag : {132, 134, 148, 143, 144, 150, 170}) EXPECT_FALSE(Enabled(tag)) << tag;
    EXPECT_EQ(SharedData.Pedigree.StudyMenusHeld, 1);
    EXPECT_EQ(SharedData.Simulation.TransferCount, 0);
    EXPECT_TRUE(Menu(126)->visible());
    EXPECT_FALSE(Menu(125)->visible());
    for (int tag : {910, 920, 930}) EXPECT_FALSE(Shown(tag)) << tag;

    FillFounderSet();
    AnswerModals({990});
    ChooseMenu(138);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40,
              "Are you sure that you want to stop the simulation and start a calculation on this "
              "pedigree?");
    EXPECT_EQ(SharedData.App.SimulationMode, 1);
    EXPECT_EQ(SharedData.Simulation.SetPresent[1][1], 1);

    AnswerModals({1000});
    ChooseMenu(138);
    EXPECT_EQ(SharedData.App.SimulationMode, 0);
    EXPECT_EQ(Boxes(), calculationBoxes);
    EXPECT_EQ(SharedData.Simulation.SetPresent[1][1], 0);
    EXPECT_TRUE(Checked(138));
    EXPECT_FALSE(Checked(139));
    EXPECT_FALSE(Enabled(133));
    for (int tag : {132, 148, 143, 144, 134}) EXPECT_TRUE(Enabled(tag)) << tag;
    EXPECT_FALSE(Enabled(170));
    EXPECT_EQ(SharedData.Pedigree.PedigreeChanged, 1);
    EXPECT_TRUE(Menu(125)->visible());
    EXPECT_FALSE(Menu(126)->visible());
    for (int tag : {910, 920, 930}) EXPECT_TRUE(Shown(tag)) << tag;
}

// Each stored pedigree set up for calculation, to simulation, a new simulation, and back.
TEST_F(DispatcherTest, StoredPedigreesComeBackFromSimulationAsTheyWere) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        SharedData.App.SimulationMode = 0;
        SharedData.App.ChooserChoice = k;
        SharedData.App.ProceedFlag = 1;  // the chooser's OK
        SetUpPedigree(false);
        ASSERT_EQ(SharedData.Pedigree.IndividualCount, test::StoredTable(k).size());
        const std::vector<Rect> calculationBoxes = Boxes();

        ChooseMenu(139);
        EXPECT_NE(Boxes(), calculationBoxes);  // the simulation layout
        EXPECT_TRUE(Checked(139));
        EXPECT_EQ(EnabledAmong(kCommandItems),
                  (std::vector<int>{131, 133, 138, 139, 141, 142, 149}));
        ChooseMenu(150);
        ChooseMenu(138);
        EXPECT_TRUE(modals.empty());
        EXPECT_EQ(Boxes(), calculationBoxes);
        EXPECT_TRUE(Checked(138));
        EXPECT_FALSE(Checked(139));
        for (int tag : {132, 138, 139, 143, 144, 148}) EXPECT_TRUE(Enabled(tag)) << tag;
        for (int tag : {133, 134, 150}) EXPECT_FALSE(Enabled(tag)) << tag;
        for (int tag : {910, 920, 930}) EXPECT_TRUE(Shown(tag)) << tag;
    }
}

TEST_F(DispatcherTest, StudiesComeBackOnlyForPedigreesThatCanBeStudied) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {4, true}, {5, false}};
    for (auto [status, studies] : cases) {
        SCOPED_TRACE(status);
        LoadCalculation(3);
        if (status == 0) SharedData.Pedigree.IndividualCount = 0;
        SharedData.Pedigree.PedigreeStatus = status;
        ChooseMenu(139);
        EXPECT_TRUE(Menu(126)->visible());
        ChooseMenu(138);
        EXPECT_EQ(Enabled(143), studies);
        EXPECT_EQ(Enabled(144), studies);
        EXPECT_EQ(Shown(910), studies);
        EXPECT_EQ(Shown(920), studies);
        EXPECT_TRUE(Shown(930));
    }
}

TEST_F(DispatcherTest, CurrentModesOwnItemIsNoSwitch) {
    for (int simulation : {0, 1}) {
        SCOPED_TRACE(simulation);
        LoadCalculation(1);
        if (simulation) ChooseMenu(139);
        FillFounderSet();
        SetAllMenuItems(kCommandItems, true);
        ChooseMenu(simulation ? 139 : 138);
        EXPECT_TRUE(modals.empty());
        EXPECT_EQ(SharedData.App.SimulationMode, simulation);
        EXPECT_EQ(EnabledAmong(kCommandItems), std::vector<int>(kCommandItems));
    }
}

TEST_F(DispatcherTest, NewSimulationAsksAndKeepsThePedigreeUnsaved) {
    LoadCalculation(1);
    ChooseMenu(139);
    FillFounderSet();
    SharedData.Pedigree.PedigreeChanged = 1;
    SharedData.Pedigree.PedigreeEdited = 1;
    SharedData.Simulation.TransferCount = 2;
    SetAllMenuItems({143, 144, 150, 170}, true);

    AnswerModals({990});
    ChooseMenu(150);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40,
              "Are you sure that you want to start a new simulation on this pedigree?");
    EXPECT_EQ(SharedData.Simulation.SetPresent[1][1], 1);
    EXPECT_TRUE(Enabled(150));

    AnswerModals({1000});
    ChooseMenu(150);
    EXPECT_EQ(SharedData.Simulation.SetPresent[1][1], 0);
    EXPECT_EQ(SharedData.Pedigree.PedigreeChanged, 1);
    EXPECT_EQ(SharedData.Pedigree.PedigreeEdited, 0);
    EXPECT_EQ(SharedData.Simulation.TransferCount, 0);
    for (int tag : {143, 144, 150, 170}) EXPECT_FALSE(Enabled(tag)) << tag;
}

// ---- the editor ----

TEST_F(DispatcherTest, FinishingTheEditorAnalysesAndOffersWhatThePedigreeAllows) {
    struct Case {
        const char* name;
        int individuals;  // of the first-cousin pedigree
        bool studies;
        std::vector<int> chooser;
    };
    const Case cases[] = {
        {"two generations", 9, true, {}},
        // At most one individual: the chooser comes; Cancel keeps the pedigree.
        {"one individual", 1, false, {300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadCalculation(1);
        SharedData.Pedigree.IndividualCount = c.individuals;
        SharedData.Editor.EditingPedigree = 1;
        SharedData.Editor.CanvasAddsIndividuals = 1;
        SetAllMenuItems({143, 144, 170}, false);
        // As the editor leaves them: the study buttons hidden, its caption "Finish editing".
        ToolboxCall(tbHideItem, 753, 0, 0, 910);
        ToolboxCall(tbHideItem, 753, 0, 0, 920);
        ToolboxCall(tbShowItem, 753, 0, 0, 930);
        ToolboxCall(tbGetIndString, 201, 20);
        ToolboxCall(tbMenuItem, 0, 148, 3);
        modals.clear();
        AnswerModals({990});
        Command(930, 753);
        EXPECT_EQ(ModalWindows(), c.chooser);
        EXPECT_EQ(SharedData.Pedigree.IndividualCount, c.individuals);
        EXPECT_EQ(SharedData.Editor.EditingPedigree, 0);
        EXPECT_EQ(Menu(148)->caption(), "Edit pedigree");
        EXPECT_EQ(Item(930)->caption(), "Edit pedigree");
        EXPECT_FALSE(Enabled(170));
        EXPECT_EQ(Enabled(143), c.studies);
        EXPECT_EQ(Enabled(144), c.studies);
        EXPECT_EQ(Shown(910), c.studies);
        EXPECT_EQ(Shown(930), c.studies);
        EXPECT_EQ(SharedData.Editor.CanvasAddsIndividuals, c.studies ? 0 : 1);
    }
}

// ---- the cut marker ----

TEST_F(DispatcherTest, PressOnTheOnlyCutMarkerDropsIt) {
    LoadCalculation(1);
    ToolboxCall(tbSetTemplateItem, 753, 0, 0, 780);
    ToolboxCall(tbCloneItem);
    ToolboxCall(tbSetItemTag, 0, 781);
    ToolboxCall(tbGetItem, 753, 0, 0, 781);
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, 600, 600);
    ToolboxCall(tbShowItem, 753, 0, 0, 781);
    SharedData.Editor.CutSelectionFirst = 3;
    SetAllMenuItems({171}, true);
    SendMouse(*main, MouseAction::Press, QPoint(603, 603));
    SendMouse(*main, MouseAction::Release, QPoint(603, 603));
    EXPECT_EQ(Item(781), nullptr);
    EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 0);
    EXPECT_FALSE(Enabled(171));
}

// ---- studies ----

TEST_F(DispatcherTest, StartingAStudyLeavesOnlyItsFinishItem) {
    struct Case {
        int tag;
        int item;
        const char* caption;
        byte inbreeding;
    };
    for (const Case& c :
         {Case{143, 143, "Finish gene sharing", 0}, Case{910, 143, "Finish gene sharing", 0},
          Case{144, 144, "Finish inbreeding", 1}}) {
        SCOPED_TRACE(c.tag);
        LoadCalculation(1);
        SharedData.Study.IntroShownCount = 2;
        SharedData.Study.StudyIsInbreeding = 1 - c.inbreeding;
        SharedData.Editor.EditingPedigree = 0;
        SetAllMenuItems(kCommandItems, true);
        SetAllMenuItems({144, 143}, true);
        if (c.tag == 910)
            Command(910, 753);
        else
            ChooseMenu(c.tag);
        EXPECT_EQ(EnabledAmong(kCalculationItems), std::vector<int>{c.item});
        EXPECT_EQ(Menu(c.item, 1)->caption(), c.caption);
        EXPECT_EQ(Menu(c.item, 2)->caption(), c.caption);
        EXPECT_EQ(SharedData.Study.StudyIsInbreeding, c.inbreeding);
        if (!c.inbreeding) {
            EXPECT_EQ(Item(910)->caption(), "Finish gene sharing");
            EXPECT_FALSE(Shown(920));
            EXPECT_FALSE(Shown(930));
        }
        ChooseMenu(c.item);  // the finish item ends the study
    }
}

TEST_F(DispatcherTest, NoStudyStartsOnIncompleteGenotypes) {
    LoadCalculation(1);
    ChooseMenu(139);
    for (int tag : {143, 144}) {
        SCOPED_TRACE(tag);
        SharedData.Study.StudyIsInbreeding = 7;
        SetAllMenuItems({131}, true);
        ChooseMenu(tag);
        EXPECT_TRUE(Enabled(131));
        EXPECT_EQ(SharedData.Study.StudyIsInbreeding, 7);
    }
}

TEST_F(DispatcherTest, GeneSharingIntroductionAtMostTwice) {
    LoadCalculation(1);
    for (int expected : {1, 2, 2}) {
        Command(910, 753);
        EXPECT_EQ(SharedData.Study.IntroShownCount, expected);
        Command(910, 753);  // the same button finishes the study
    }
    SharedData.Study.IntroShownCount = 0;
    SharedData.Tutorials.TutorialSeen = 1;
    Command(910, 753);
    EXPECT_EQ(SharedData.Study.IntroShownCount, 0);
}

}  // namespace
}  // namespace tvl
