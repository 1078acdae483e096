// Command menu items, confirmations, alerts, the pending cut and the two information windows.
#include "app/information_windows.h"
#include "pedigree/command_menus.h"
#include "pedigree/cut_undo.h"
#include "toolbox/item_steps.h"

#include <QImage>

#include "classlib/graphic_controls.h"
#include "frame_fixture.h"

namespace tvl {
namespace {

using test::FrameTest;

// Adds nothing to FrameTest beyond a suite name. The tests steer the code through the global
// SharedData and read the result from menu items, recorded dialogs and recorded alerts, so a test
// must set the fields it depends on before the call.
class CommandMenusTest : public FrameTest {};

TEST_F(CommandMenusTest, DisableTakesEveryCommandItemOffAndLeavesTheOthers) {
    for (int simulation : {0, 1}) {
        SCOPED_TRACE(simulation);
        SharedData.App.SimulationMode = simulation;
        // Everything starts enabled, so an item found off afterwards was switched off by
        // DisableCommandMenus.
        SetAllMenuItems(kCommandItems, true);
        SetAllMenuItems({170, 171, 101, 161, -106}, true);
        DisableCommandMenus();
        // Items 141 and 142 are turned off only in simulation mode; otherwise they keep the state
        // they had, which here is enabled.
        const std::vector<int> chromosomeItems =
            simulation ? std::vector<int>{} : std::vector<int>{141, 142};
        EXPECT_EQ(EnabledAmong(kCommandItems), chromosomeItems);
        EXPECT_EQ(EnabledAmong({170, 171, 101, 161, -106}),
                  (std::vector<int>{170, 171, 101, 161, -106}));
        EXPECT_FALSE(Menu(143, 2)->enabled());
    }
}

// Rows are filled by position. In "simulation, selfing" the numbers 1, 2, 0, 0, 1, 0 mean
// simulation on, status 2, unchanged, no haplo-diploidy, selfing, no cousin.
struct EnableCase {
    const char* name;
    int simulation, status, changed, haplo, selfing, cousin;
    // Compared as a whole vector, so an extra item, a missing one or a different order fails the
    // row.
    std::vector<int> enabled;
};

TEST_F(CommandMenusTest, EnableFollowsModeAndPedigree) {
    // Neighbouring rows isolate the conditions. Outside simulation, 134 needs a changed pedigree
    // and goes away at status 0, while 143 and 144 go away at status 0 and 5. The cousin flag
    // brings 146, but the last row sets it together with haplo-diploidy and 146 stays off.
    const std::vector<EnableCase> cases = {
        {"changed, first cousin", 0, 2, 1, 0, 0, 1, {131, 132, 134, 138, 139, 143, 144, 146, 148}},
        {"unchanged", 0, 3, 0, 0, 0, 0, {131, 132, 138, 139, 143, 144, 148}},
        {"status 4: studies and save", 0, 4, 1, 0, 0, 0, {131, 132, 134, 138, 139, 143, 144, 148}},
        {"empty pedigree: no study, no save", 0, 0, 1, 0, 0, 0, {131, 132, 138, 139, 148}},
        {"eight ancestors: save, no study", 0, 5, 1, 0, 0, 0, {131, 132, 134, 138, 139, 148}},
        {"simulation", 1, 2, 1, 0, 0, 1, {131, 133, 138, 139, 141, 142, 143, 144, 146, 149, 150}},
        {"simulation, selfing", 1, 2, 0, 0, 1, 0, {131, 133, 141, 142, 143, 144, 150}},
        {"simulation, haplo-diploid", 1, 3, 0, 1, 0, 1, {131, 133, 141, 142, 143, 144, 149, 150}},
    };
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(c.name);
        SharedData.App.SimulationMode = c.simulation;
        SharedData.Pedigree.PedigreeStatus = c.status;
        SharedData.Pedigree.PedigreeChanged = c.changed;
        SharedData.Simulation.HaploDiploidyMode = c.haplo;
        SharedData.Pedigree.SelfingPedigree = c.selfing;
        SharedData.Pedigree.CousinPedigree = c.cousin;
        // Clears what the previous row enabled; without it, leftovers would pass as the work of
        // this call.
        SetAllMenuItems(kCommandItems, false);
        EnableCommandMenus();
        EXPECT_EQ(EnabledAmong(kCommandItems), c.enabled);
        // The second menu entry for 144 must follow the item both ways: on in "unchanged", off in
        // "empty pedigree".
        EXPECT_EQ(Menu(144, 2)->enabled(), Enabled(144));
    }
}

TEST_F(CommandMenusTest, ConfirmByTextLeavesTheAnswerInProceedFlag) {
    for (auto [hit, proceed] : {std::pair{1000, 1}, std::pair{990, 0}}) {
        SCOPED_TRACE(hit);
        modals.clear();
        AnswerModals({hit});
        // 7 is neither answer, so a flag that ConfirmByText left untouched fails in both passes.
        SharedData.App.ProceedFlag = 7;
        ConfirmByText(303, 7);
        EXPECT_EQ(SharedData.App.ProceedFlag, proceed);
        ASSERT_EQ(modals.size(), 1u);
        EXPECT_EQ(modals[0].window, 223);
        EXPECT_EQ(modals[0].label40, "Are you sure that you want to quit current pedigree?");
    }
    // Qt holds back deleteLater() until an event loop handles it. Delivering the DeferredDelete
    // events by hand destroys the window now, so the lookup below can find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Item(223, 40), nullptr);  // released
}

TEST_F(CommandMenusTest, AlertIndStringKinds) {
    // Kinds 1 and 2 both give an information alert; 0 and 5, just outside the range, must raise
    // none.
    const std::pair<int, std::vector<AlertKind>> cases[] = {
        {1, {AlertKind::Information}},
        {2, {AlertKind::Information}},
        {3, {AlertKind::Warning}},
        {4, {AlertKind::Error}},
        {0, {}},
        {5, {}},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        alerts.clear();
        AlertIndString(303, 6, kind);
        std::vector<AlertKind> kinds;
        for (const auto& [k, text] : alerts) {
            kinds.push_back(k);
            EXPECT_EQ(text, "Sorry.  Not a valid pedigree file.");
        }
        // Also catches a missing or repeated alert, which the loop above would let through.
        EXPECT_EQ(kinds, expected);
    }
}

// A copy of the red square 780 with the Tag of a cut marker.
void MakeMarker(int tag) {
    // The order matters: 780 is chosen as template, then cloned, and only then is the tag set, so
    // that it lands on the copy.
    ToolboxCall(tbSetTemplateItem, 753, 0, 0, 780);
    ToolboxCall(tbCloneItem);
    ToolboxCall(tbSetItemTag, 0, tag);
}

TEST_F(CommandMenusTest, CancelPendingCutFreesTheMarkers) {
    // 0 stands for a cut with only its first selection made, 5 for one with both; marker 782
    // exists only in the second pass.
    for (int second : {0, 5}) {
        SCOPED_TRACE(second);
        MakeMarker(781);
        if (second) MakeMarker(782);
        SharedData.Editor.CutSelectionFirst = 3;
        SharedData.Editor.CutSelectionSecond = second;
        SetAllMenuItems({171}, true);
        CancelPendingCut();
        EXPECT_EQ(SharedData.Editor.CutSelectionFirst, 0);
        EXPECT_EQ(SharedData.Editor.CutSelectionSecond, 0);
        EXPECT_EQ(Item(781), nullptr);
        EXPECT_EQ(Item(782), nullptr);
        EXPECT_FALSE(Enabled(171));
    }
    // Both selections are 0 after the loop, so the call must do nothing, and 171 staying enabled
    // shows it.
    SetAllMenuItems({171}, true);
    CancelPendingCut();  // nothing pending
    EXPECT_TRUE(Enabled(171));
}

TEST_F(CommandMenusTest, ProgramDescriptionRunsWindow230) {
    ShowProgramDescription();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].window, 230);
}

TEST_F(CommandMenusTest, RepresentingPedigreesShowsItsTextsAndPictures) {
    std::vector<std::string> captions;
    bool headingHidden = false;
    QImage conventional, genetical;
    // Runs while the window is open, the point at which its items can be read. Results are copied
    // into the outer variables and checked after the call; if the responder never ran, their
    // initial values would fail the checks.
    TestSeams().modalResponder = [&](TForm& form) {
        EXPECT_EQ(form.tag(), 260);
        headingHidden = !Item(260, 41)->visible();
        for (int tag : {42, 43}) captions.push_back(Item(260, tag)->caption());
        conventional = static_cast<TImage*>(Item(260, 61))->picture();
        genetical = static_cast<TImage*>(Item(260, 62))->picture();
        return mrOk;
    };
    ShowRepresentingPedigrees();
    EXPECT_TRUE(headingHidden);
    EXPECT_EQ(captions, (std::vector<std::string>{"'Conventional'", "'Genetical'"}));
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Stops here on a null image, since the pixel reads below need a real one.
    ASSERT_FALSE(conventional.isNull());
    ASSERT_FALSE(genetical.isNull());
    // The father's square in the conventional picture, his box in the genetical one.
    EXPECT_EQ(conventional.pixel(173, 50), black);
    // Twelve pixels to the right of the black point the picture is white again, so an image filled
    // with black cannot pass.
    EXPECT_EQ(conventional.pixel(185, 50), white);
    EXPECT_EQ(genetical.pixel(159, 50), black);
    EXPECT_EQ(genetical.pixel(5, 5), white);
}

}  // namespace
}  // namespace tvl
