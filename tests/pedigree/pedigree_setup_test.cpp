// Setting up a chosen pedigree: the question, cancels, refused files, the flags.
#include "pedigree/pedigree_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pedigree/generation_layout.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_file.h"
#include "pedigree_fixtures.h"

namespace tvl {
namespace {

namespace fs = std::filesystem;

// Records the window steps and answers the questions as scripted.
class ScriptedWindows : public PedigreeSetUpWindows {
  public:
    explicit ScriptedWindows(SharedDataRecord& data) : data_(&data) {}

    // The scripted answers start as no entry chosen, chooser confirmed, question answered OK and,
    // since openPath is empty, the open dialog cancelled.
    int chooserChoice = NoPedigreeChosen;
    bool chooserCancelled = false;
    bool confirmAnswer = true;
    std::optional<std::string> openPath;

    // The counts belong to this object, so replacing it, as Start does, sets them back to zero
    // together with the answers.
    int questions = 0, fileDialogs = 0, refusals = 0, unreadables = 0, clears = 0, shows = 0;

    void RunChooser() override {
        // The choice is written even for a cancelled chooser. ProceedFlag tells the two apart: 0
        // for a cancel, 1 otherwise.
        data_->App.ChooserChoice = chooserChoice;
        data_->App.ProceedFlag = chooserCancelled ? 0 : 1;
    }
    void DrawDescentLines() override {}
    bool ConfirmQuitPedigree() override {
        ++questions;
        return confirmAnswer;
    }
    std::optional<std::string> ChooseFileToOpen() override {
        ++fileDialogs;
        return openPath;
    }
    void ShowRefusedFile() override { ++refusals; }
    void ShowUnreadableFile() override { ++unreadables; }
    void ClearPedigree() override { ++clears; }
    void ShowPedigree(int) override { ++shows; }

  private:
    // Not owned. A pointer rather than a reference keeps the class assignable, which Start relies
    // on when it replaces the windows.
    SharedDataRecord* data_;
};

// Gives 0 for every draw, so a set-up that draws has the same outcome in each run.
std::int32_t FixedDraw() {
    return 0;
}

class SetUpPedigree : public ::testing::Test {
  protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so two tests of this fixture do not
        // write to the same chosen.tvp.
        folder = fs::temp_directory_path() /
                 ("tovalin-setup-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    bool Run(bool askChoice = true) {
        return SetUpPedigreeWith(*data, windows, askChoice, test::StoredText(), FixedDraw);
    }

    // Sets up a stored pedigree, then marks it as changed by the user.
    void Start(int choice, bool changed) {
        // Fresh windows discard the answers and counts of an earlier case. PedigreeChanged is
        // cleared as well, because a case that ended in a cancel leaves it at 1, and the set-up
        // below must run without a question.
        windows = ScriptedWindows(*data);
        data->Pedigree.PedigreeChanged = 0;
        windows.chooserChoice = choice;
        // A fatal assertion returns from Start only; the calling test goes on after it.
        ASSERT_TRUE(Run());
        data->Pedigree.PedigreeChanged = changed;
        // The file text serves as a snapshot. A test formats the pedigree again after its own run
        // and compares the two texts to see that nothing was replaced.
        before = FormatPedigreeFile(data->Pedigree);
        // Replaced a second time so that the counts cover the test's own run. A test must
        // therefore set its answers after Start, not before it.
        windows = ScriptedWindows(*data);
    }

    std::string WriteFile(const std::string& text) {
        fs::path path = folder / "chosen.tvp";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. Binary mode keeps the \r\n line ends as they are given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::unique_ptr<SharedDataRecord> data = std::make_unique<SharedDataRecord>();
    // Built from *data, so it has to stay declared after data: members are initialised in the
    // order of their declaration.
    ScriptedWindows windows{*data};
    std::string before;
    fs::path folder;
};

TEST_F(SetUpPedigree, ChangedPedigreeIsReplacedOnlyAfterTheQuestion) {
    struct Case {
        const char* name;
        bool changed;
        int choice;
        bool answer;
        int questions;
        bool replaced;
    };
    // With a changed pedigree the question comes whatever was chosen, even no entry. The last case
    // scripts the answer "cancel", so a question asked without need would also stop the
    // replacement and show up in its result.
    const Case cases[] = {
        {"changed, sib mating, cancel", true, SibMatingChoice, false, 1, false},
        {"changed, saved file, cancel", true, SavedFileChoice, false, 1, false},
        {"changed, new pedigree, cancel", true, NewPedigreeChoice, false, 1, false},
        {"changed, no entry, cancel", true, NoPedigreeChosen, false, 1, false},
        {"changed, sib mating, OK", true, SibMatingChoice, true, 1, true},
        {"unchanged, sib mating", false, SibMatingChoice, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(MultipleMatingChoice, c.changed);
        windows.chooserChoice = c.choice;
        windows.confirmAnswer = c.answer;
        EXPECT_EQ(Run(), c.replaced);
        EXPECT_EQ(windows.questions, c.questions);
        EXPECT_EQ(data->App.ProceedFlag, c.replaced ? 1 : 0);
        if (!c.replaced) {
            // A cancelled question has to end the set-up before its later steps, so neither a file
            // dialog nor a clearing may have happened.
            EXPECT_EQ(windows.fileDialogs + windows.clears, 0);
            EXPECT_EQ(FormatPedigreeFile(data->Pedigree), before);
            // The flag must stay set, or the next set-up would replace the unsaved changes without
            // asking.
            EXPECT_EQ(data->Pedigree.PedigreeChanged, 1);
        } else {
            EXPECT_EQ(data->Pedigree.IndividualCount, 11);
            // A pedigree that has just been set up counts as unchanged, although the one it
            // replaced was changed.
            EXPECT_EQ(data->Pedigree.PedigreeChanged, 0);
        }
    }
}

// The record is new and holds no individuals, so there is nothing to lose and the changed flag
// alone must not bring up the question. The scripted answer is OK by default, so the count of
// questions is what tells.
TEST_F(SetUpPedigree, EmptyChangedPedigreeIsReplacedWithoutAQuestion) {
    data->Pedigree.PedigreeChanged = 1;
    windows.chooserChoice = SelfingChoice;
    EXPECT_TRUE(Run());
    EXPECT_EQ(windows.questions, 0);
}

TEST_F(SetUpPedigree, CancelOrARefusedFileKeepsTheCurrentPedigree) {
    struct Case {
        const char* name;
        std::optional<std::string> fileText;  // none: the open dialog is cancelled
        int refusals;
    };
    // The second text lacks the space before "ped*" that the third one has. The third has the
    // header and a count of 1, but names parent 9, which cannot exist among one individual.
    const Case cases[] = {
        {"open dialog cancelled", std::nullopt, 0},
        {"file without the header", std::string("ped*\r\n0\r\n"), 1},
        {"file with a parent above the count",
         std::string(" ped*\r\n1\r\n1\r\n5\r\n0\r\n0\r\n1\r\n1\r\n9\r\n9\r\n"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(FirstCousinChoice, false);
        windows.chooserChoice = SavedFileChoice;
        // Without a text, openPath stays empty as Start left it, and the open dialog answers as
        // cancelled.
        if (c.fileText) windows.openPath = WriteFile(*c.fileText);
        EXPECT_FALSE(Run());
        EXPECT_EQ(data->App.ProceedFlag, 0);
        EXPECT_EQ(windows.refusals, c.refusals);
        // Clearing has to wait until the file has been accepted; otherwise a refused file would
        // cost the user the current pedigree.
        EXPECT_EQ(windows.clears, 0);
        EXPECT_EQ(FormatPedigreeFile(data->Pedigree), before);
        // The first-cousin flag belongs to the pedigree that was kept, so it must survive along
        // with it.
        EXPECT_EQ(data->Pedigree.CousinPedigree, 1);
    }
}

TEST_F(SetUpPedigree, ASavedFileIsReadAndAnalysed) {
    Start(FirstCousinChoice, false);
    windows.chooserChoice = SavedFileChoice;
    // The file is made by the program's own formatter from stored table 3, so the test covers
    // writing and reading together. Its 7 individuals replace the first-cousin pedigree.
    windows.openPath = WriteFile(FormatPedigreeFile(*test::MakePedigree(test::StoredTable(3))));
    ASSERT_TRUE(Run());
    EXPECT_EQ(windows.clears, 1);
    EXPECT_EQ(windows.shows, 1);
    EXPECT_EQ(data->Pedigree.IndividualCount, 7);
    EXPECT_EQ(data->Pedigree.PedigreeStatus, StatusConsistent);
    // The flag set by the earlier first-cousin pedigree must not carry over to a pedigree read
    // from a file.
    EXPECT_EQ(data->Pedigree.CousinPedigree, 0);
    EXPECT_EQ(data->Pedigree.LoadedBox[6], (Rect{214, 67, 246, 99}));
}

// The flag may change only once the chooser has been confirmed. Dropping it earlier would leave
// the kept first-cousin pedigree without its mark.
TEST_F(SetUpPedigree, CancelledChooserKeepsTheFirstCousinFlag) {
    Start(FirstCousinChoice, false);
    windows.chooserCancelled = true;
    EXPECT_FALSE(Run());
    EXPECT_EQ(data->Pedigree.CousinPedigree, 1);
    EXPECT_EQ(FormatPedigreeFile(data->Pedigree), before);
}

TEST_F(SetUpPedigree, FlagsOfEachStoredPedigree) {
    // Leftovers of an earlier simulation, set so that the checks below can see the set-up put them
    // back: the layout flag and DimUnit go to 0, and the chromosome count is 20 after the selfing
    // pedigree.
    data->Simulation.MultipleChromosomes = 1;
    data->Simulation.ChromosomeCount = 23;
    data->Pedigree.SimulationLayoutShown = 1;
    data->Simulation.DimUnit[1][4] = 1;
    Start(FirstCousinChoice, false);
    EXPECT_EQ(data->Pedigree.CousinPedigree, 1);
    EXPECT_EQ(data->Pedigree.SelfingPedigree, 0);
    EXPECT_EQ(data->Pedigree.SimulationLayoutShown, 0);
    EXPECT_EQ(data->Simulation.DimUnit[1][4], 0);
    // The first-cousin pedigree fails this check as stored and passes once its sexes are drawn, so
    // a pass shows that the set-up made the draws.
    EXPECT_EQ(CheckPedigree(data->Pedigree), PedigreeFault::None);

    Start(SelfingChoice, false);
    EXPECT_EQ(data->Pedigree.CousinPedigree, 0);
    EXPECT_EQ(data->Pedigree.SelfingPedigree, 1);
    EXPECT_EQ(data->Simulation.ChromosomeCount, 20);
    EXPECT_EQ(data->Pedigree.DoubleLineMatrix[2][3], 1);

    // Neither choice reads a pedigree. The record has to end up empty, without the selfing flag of
    // the pedigree before it and with a status that allows no studies.
    for (int nothingRead : {NewPedigreeChoice, NoPedigreeChosen}) {
        Start(nothingRead, false);
        EXPECT_EQ(data->Pedigree.SelfingPedigree, 0);
        EXPECT_EQ(data->Pedigree.IndividualCount, 0);
        EXPECT_EQ(data->Pedigree.PedigreeStatus, StatusAtMostOne);
        EXPECT_FALSE(StudiesPossible(data->Pedigree.PedigreeStatus));
    }
}

// ---- calculation boxes across simulation layouts ----

TEST(CalculationBoxes, SurviveARepeatedSimulationLayout) {
    auto ped = test::MakePedigree(test::StoredTable(1));
    AnalysePedigreeData(*ped);
    const auto drawn = ped->IndividualBox;
    const LayoutFrame screen{1024, 768, {632, 368, 732, 458}};
    // In the second pass IndividualBox already holds the simulation layout. If
    // KeepCalculationBoxes stored it again, the restore would bring back simulation positions
    // instead of the drawn ones.
    for (int layouts = 1; layouts <= 2; ++layouts) {  // to simulation, then New simulation
        KeepCalculationBoxes(*ped);
        ASSERT_EQ(LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, screen),
                  LayoutResult::Done);
    }
    RestoreCalculationBoxes(*ped);
    EXPECT_EQ(ped->IndividualBox, drawn);
}

TEST(CalculationBoxes, AreNotRestoredWhenNoSimulationLayoutWasMade) {
    auto ped = test::MakePedigree(test::StoredTable(2));
    const auto drawn = ped->IndividualBox;
    ped->LoadedBox.fill(Rect{});  // stale values of an earlier pedigree
    // KeepCalculationBoxes was not called, so the restore has to leave the boxes alone. Copying
    // LoadedBox regardless would turn each of them into an empty rectangle.
    RestoreCalculationBoxes(*ped);
    EXPECT_EQ(ped->IndividualBox, drawn);
}

}  // namespace
}  // namespace tvl
