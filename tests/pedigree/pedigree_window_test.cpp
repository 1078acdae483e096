// Pedigree procedures on the main window: start state, letters, layout alert, file dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <fstream>

#include "app/init_shared_data.h"
#include "classlib/application.h"
#include "classlib/menu.h"
#include "classlib/seams.h"
#include "forms/window_registry.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_file.h"
#include "pedigree/pedigree_file_procedures.h"
#include "pedigree/pedigree_notices.h"
#include "pedigree/pedigree_procedures.h"
#include "pedigree_fixtures.h"
#include "state/shared_data.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_factory.h"

namespace tvl {
namespace {

namespace fs = std::filesystem;

// A notice window with the items that the notices address, for windows whose
// definition is not registered.
WindowDefinition NoticeWindow(int id) {
    WindowDefinition window;
    window.id = id;
    window.clientWidth = 400;
    window.clientHeight = 300;
    // Fills in one control and appends it. The tag is what tbGetItem later finds the item by, so
    // it has to match the number the notices use.
    auto add = [&](ComponentClass kind, int tag, int left, int top, int width, int height) {
        ControlDefinition control;
        control.kind = kind;
        control.tag = tag;
        control.left = left;
        control.top = top;
        control.width = width;
        control.height = height;
        window.controls.push_back(control);
    };
    add(ComponentClass::Bevel, 0, 0, 0, 1, 1);
    add(ComponentClass::Memo, 40, 10, 10, 380, 100);
    add(ComponentClass::Label, 41, 10, 120, 200, 20);
    // The left edge follows from the tag: 51 stands at 10, 52 at 70, 54 at 190 and 55 at 250. The
    // place of the absent 53 stays empty.
    for (int tag : {51, 52, 54, 55})
        add(ComponentClass::Image, tag, 10 + 60 * (tag - 51), 150, 50, 50);
    add(ComponentClass::Label, 64, 10, 210, 100, 20);
    add(ComponentClass::Button, 990, 200, 260, 80, 25);
    add(ComponentClass::Button, 1000, 300, 260, 80, 25);
    return window;
}

class PedigreeWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TApplication::instance();
        // Handlers left by an earlier test are dropped first; doing this further down would also
        // remove the ones installed below.
        ResetSeams();
        ResetToolboxGlobals();
        RegisterWindowDefinitions();
        main = CreateMainWindow();
        // Reset after the main window is created, so that the test starts from default values
        // whatever creating the window may have written.
        SharedData = SharedDataRecord{};
        TestSeams().alertSink = [this](AlertKind kind, const std::string& text) {
            alerts.emplace_back(kind, text);
        };
        // A procedure that tries to end the program fails the test instead of ending the test run.
        TestSeams().exitHook = [](int) { FAIL() << "the program ended"; };
        if (!FindWindowDefinition(399)) RegisterWindow(399, [] { return NoticeWindow(399); });
        if (!FindWindowDefinition(421)) RegisterWindow(421, [] { return NoticeWindow(421); });
        // Answers a modal window with OK at once, after noting what it shows: its text is added to
        // notices, while shownItems and heading describe the latest window.
        TestSeams().modalResponder = [this](TForm& form) {
            ToolboxCall(tbGetItem, form.tag(), 0, 0, 40);
            if (auto* memo = qobject_cast<TMemo*>(CurrentItem.data()))
                notices.push_back(memo->text());
            shownItems.clear();
            for (int tag : {51, 52, 54, 55, 64, 990}) {
                ToolboxCall(tbGetItem, form.tag(), 0, 0, tag);
                // ItemIndex is 0 when the window has no such item, so it is tested before
                // CurrentItem is used. Tags are looked up in ascending order, which lets a test
                // compare the whole list.
                if (ToolboxGlobals.ItemIndex && CurrentItem->visible()) shownItems.push_back(tag);
            }
            ToolboxCall(tbGetItem, form.tag(), 0, 0, 41);
            if (ToolboxGlobals.ItemIndex) heading = CurrentItem->caption();
            return mrOk;
        };
        folder = fs::temp_directory_path() /
                 ("tovalin-window-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        // Released forms wait for a deferred deletion, which is carried out here so that no window
        // reaches the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The handlers captured this fixture, so they must be gone before it is destroyed.
        ResetSeams();
        ResetToolboxGlobals();
        fs::remove_all(folder);
    }

    // Looks up an item of the main window, 753, through the toolbox, or gives null when the tag is
    // unknown. The lookup also changes CurrentItem and ItemIndex, so code that relies on those
    // must not call it in between.
    TControl* Item(int tag) {
        ToolboxCall(tbGetItem, 753, 0, 0, tag);
        return ToolboxGlobals.ItemIndex == 0 ? nullptr : CurrentItem.data();
    }
    // Gives the first menu item with this tag, or null. Where a tag has two copies, as 143 and 144
    // can, the second one is not seen.
    TMenuItem* Menu(int tag) {
        for (int i = 0; i < main->componentCount(); ++i)
            if (auto* item = qobject_cast<TMenuItem*>(main->component(i));
                item && item->tag() == tag)
                return item;
        return nullptr;
    }
    // Copies the stored table into the shared record without analysing it; a test that needs ranks
    // or generations has to call AnalysePedigree afterwards.
    void Load(int k) {
        auto ped = test::MakePedigree(test::StoredTable(k));
        SharedData.Pedigree = *ped;
    }
    // The open or save dialog answers with this path, or is cancelled.
    void AnswerFileDialog(std::optional<std::string> path) {
        // The path is captured by value because the handler is called after this function has
        // returned. Requests are recorded, so a test can check how many dialogs came up and what
        // they proposed.
        TestSeams().fileDialog = [this, path](const FileDialogRequest& request) {
            requests.push_back(request);
            return path;
        };
    }

    // Not owned here: TearDown releases it with the application's other forms.
    TForm* main = nullptr;
    std::vector<std::pair<AlertKind, std::string>> alerts;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> notices;
    std::vector<int> shownItems;
    std::string heading;
    fs::path folder;
};

// ---- start values ----

TEST_F(PedigreeWindowTest, StartStateOfMenusAndItems) {
    InitSharedData();
    // 170 and 171 are Undo and Cut, which have nothing to act on before a pedigree is edited or
    // simulated.
    for (int tag : {134, 170, 171}) {
        ASSERT_NE(Menu(tag), nullptr) << tag;
        EXPECT_FALSE(Menu(tag)->enabled()) << tag;
    }
    EXPECT_TRUE(Menu(131)->enabled());
    // 401 to 425 are the letters beside the individuals; the first, a middle and the last one
    // stand for the row.
    for (int tag : {777, 778, 779, 780, 401, 413, 425}) {
        ASSERT_NE(Item(tag), nullptr) << tag;
        EXPECT_FALSE(Item(tag)->visible()) << tag;
    }
    EXPECT_EQ(Item(910)->caption(), "Study gene sharing");
    EXPECT_EQ(Item(920)->caption(), "Study inbreeding");
    EXPECT_EQ(SharedData.Pedigree.PedigreeStatus, StatusNotAnalysed);
    EXPECT_EQ(SharedData.Simulation.ChromosomeCount, 23);
}

// ---- notices ----

TEST_F(PedigreeWindowTest, LimitsOfALargePedigree) {
    struct Case {
        int status;
        const char* notice;  // part of the memo's text; none: no notice
        bool studies, simulation;
    };
    // The two limits mirror each other: too large for calculation takes away the studies and
    // leaves simulation, and too large for simulation does the reverse. The last row is the
    // ordinary pedigree, which must bring up no notice.
    const Case cases[] = {
        {StatusTooLargeForCalculation, "not be able to carry out any calculations", false, true},
        {StatusTooLargeForSimulation, "not be able to carry out any simulations", true, false},
        {StatusConsistent, nullptr, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        notices.clear();
        // Puts the menu items and both buttons into the same state before each case, so the
        // outcome does not depend on the case before. The buttons start hidden, so where studies
        // are allowed ReportPedigreeLimits itself has to show 910.
        for (int tag : {139, 143, 144}) ToolboxCall(tbMenuItem, 0, tag, 2, 1);
        ToolboxCall(tbHideItem, 753, 0, 0, 910);
        ToolboxCall(tbHideItem, 753, 0, 0, 920);
        SharedData.Pedigree.PedigreeStatus = c.status;
        ReportPedigreeLimits();
        if (!c.notice) {
            EXPECT_TRUE(notices.empty());
            continue;
        }
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(c.notice), std::string::npos) << notices[0];
        EXPECT_EQ(Menu(143)->enabled(), c.studies);
        EXPECT_EQ(Menu(144)->enabled(), c.studies);
        EXPECT_EQ(Menu(139)->enabled(), c.simulation);
        EXPECT_EQ(Item(910)->visible(), c.studies);
        EXPECT_EQ(Item(930)->caption(), "Edit pedigree");
        // Deletes this case's notice window, so the next case does not find an old window with the
        // same number.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PedigreeWindowTest, ModeInformationShowsThePictureOfItsMode) {
    struct Case {
        int k;
        std::vector<int> shown;
        const char* heading;
    };
    // The list of shown items has to match exactly. Item 990 is looked up too but stands in no
    // list, so it must not be visible in these notices.
    const Case cases[] = {
        {1, {51}, "Simulation mode"},
        {2, {52}, "Calculation mode"},
        {4, {54, 64}, "Measuring inbreeding"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        notices.clear();
        ShowModeInformation(c.k);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_FALSE(notices[0].empty());
        EXPECT_EQ(shownItems, c.shown);
        EXPECT_EQ(heading, c.heading);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- letters ----

TEST_F(PedigreeWindowTest, LettersStandBesideTheirSymbols) {
    Load(1);
    AnalysePedigree();
    // Individual 8 reads third: letter C at its box (200, 102, 232, 134).
    TControl* letter = Item(403);
    ASSERT_NE(letter, nullptr);
    // The letter stands 3 to the right of the symbol: the box's right edge is 232, and 232 + 3 =
    // 235.
    EXPECT_EQ(letter->left(), 235);
    EXPECT_EQ(letter->top(), 116);
    // Analysing places the letters but leaves them hidden; LabelIndividuals(true) is what shows
    // them.
    EXPECT_FALSE(letter->visible());

    LabelIndividuals(true);
    // Stored pedigree 1 has nine individuals, so 401 to 409 appear and 410, the first letter
    // without an individual, stays hidden.
    for (int tag = 401; tag <= 409; ++tag) EXPECT_TRUE(Item(tag)->visible()) << tag;
    EXPECT_FALSE(Item(410)->visible());
}

TEST_F(PedigreeWindowTest, IndividualsRankedAbove25HaveNoLetter) {
    PedigreeData& ped = SharedData.Pedigree;
    ped.IndividualCount = 27;
    // The boxes stand in one row from left to right, so the reading rank of an individual equals
    // its number.
    for (int i = 1; i <= 27; ++i) {
        ped.IndividualSex[i] = Female;
        ped.IndividualBox[i] = test::Box(30 * i, 10);
    }
    LabelIndividuals(true);
    EXPECT_EQ(ped.ReadingRank[27], 27);
    // Item 425 is the last letter and belongs to rank 25. Checking it and 401 shows that ranks 26
    // and 27 neither moved the last letter nor started again at the first.
    EXPECT_EQ(Item(425)->left(), ped.IndividualBox[25].right + 3);
    EXPECT_EQ(Item(401)->left(), ped.IndividualBox[1].right + 3);
}

// ---- layout ----

TEST_F(PedigreeWindowTest, ThumbnailInItem240AndTheLimitsAlert) {
    Load(1);
    AnalysePedigree();
    ASSERT_EQ(LayOutGenerations(SharedData.Pedigree.AlternateBox, ThumbnailLayout),
              LayoutResult::Done);
    // The whole pedigree is shrunk into a small item, which leaves individual 7 a symbol of 9 by
    // 9: 686 - 677 and 453 - 444.
    EXPECT_EQ(SharedData.Pedigree.AlternateBox[7], (Rect{677, 444, 686, 453}));
    EXPECT_TRUE(alerts.empty());

    // One more than the four that a generation may hold. Changing the count alone is enough, with
    // no fifth individual added.
    SharedData.Pedigree.PerGenerationCount[2] = 5;
    const auto before = SharedData.Pedigree.IndividualBox;
    EXPECT_EQ(LayOutGenerations(SharedData.Pedigree.IndividualBox, SimulationLayout),
              LayoutResult::BeyondLimits);
    // The refusal has to come before any box is written; a half-made layout would leave the
    // drawing in disorder.
    EXPECT_EQ(SharedData.Pedigree.IndividualBox, before);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, AlertKind::Error);
    EXPECT_EQ(alerts[0].second,
              "Sorry.  The pedigree simulation can only cope with a maximum of four individuals "
              "in any generation.");
}

// ---- files ----

// A name typed without an extension is saved as a pedigree file; once saved, nothing of the
// pedigree is unsaved any more.
TEST_F(PedigreeWindowTest, SaveWritesTheNamedPedigreeFileAndLeavesNothingUnsaved) {
    Load(2);
    SharedData.Pedigree.PedigreeChanged = 1;
    AnswerFileDialog((folder / "sibs").string());
    SavePedigreeFile();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].proposedName, "*.tvp");
    // The extension has to be added before the file is opened, or a file named plain "sibs" would
    // be left in the folder as well.
    EXPECT_FALSE(fs::exists(folder / "sibs"));
    // Read in binary so that the line ends are compared exactly as they were written.
    std::ifstream in(folder / "sibs.tvp", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text, FormatPedigreeFile(SharedData.Pedigree));
    EXPECT_EQ(SharedData.Pedigree.PedigreeChanged, 0);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(PedigreeWindowTest, SaveCancelledWritesNothingAndAFailureIsReported) {
    Load(2);
    AnswerFileDialog(std::nullopt);
    SavePedigreeFile();
    // SetUp creates the folder empty, so anything found in it would have come from the cancelled
    // save.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(alerts.empty());

    SharedData.Pedigree.PedigreeChanged = 1;
    // The folder "missing" is never created, so opening the file for writing fails.
    AnswerFileDialog((folder / "missing" / "sibs.tvp").string());
    SavePedigreeFile();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, AlertKind::Error);
    // After a failed save the changes are still unsaved, so the flag must stay set for the
    // question asked before a pedigree is replaced.
    EXPECT_EQ(SharedData.Pedigree.PedigreeChanged, 1);
}

}  // namespace
}  // namespace tvl
