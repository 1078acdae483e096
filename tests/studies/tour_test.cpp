// The guided tour on the offscreen program, driven by mouse events: the first-cousin pedigree
// completed by founder clicks and gamete drags, the offer, the tour bar's buttons, the pairs
// of each step, the answers in window 342 and the ends of the tour.
#include <QPoint>
#include <string>

#include "app/pedigree_windows.h"
#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "pedigree/pedigree_procedures.h"
#include "studies/tour_steps.h"
#include "tests/app/frame_fixture.h"
#include "toolbox/string_table.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {
namespace {

constexpr int kTourBar = 329, kAnswerWindow = 342, kStudyBar = 210;
constexpr int kGuide = 980, kCancel = 990;

class TourTest : public test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        main->setClientSize(1024, 700);
        main->show();
        CopySymbolItems();
        SharedData.App.SimulationMode = 1;
        SharedData.App.ChooserChoice = 1;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        ASSERT_EQ(Ped().IndividualCount, 9);
        TestSeams().pointer = [this] { return NextPointer(); };
        alerts.clear();
        modals.clear();
    }

    static PedigreeData& Ped() { return SharedData.Pedigree; }
    static StudyState& Study() { return SharedData.Study; }

    // A little below the middle of the box: a dragged gamete rides 20 pixels above the pointer.
    QPoint Centre(int i) const {
        const Rect& box = Ped().IndividualBox[i];
        return QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2 + 8);
    }
    // A left click on an individual's symbol.
    void ClickIndividual(int i) { SendClick(*main, Centre(i)); }
    void ChoosePair(int p, int q) {
        ClickIndividual(p);
        ClickIndividual(q);
    }

    // A left click in the middle of a control of a window.
    void ClickItem(int window, int tag) {
        TControl* item = Item(window, tag);
        ASSERT_NE(item, nullptr) << window << "/" << tag;
        SendClick(*FindWindow(window), item->bounds().center());
    }
    void TourButton(int tag) { ClickItem(kTourBar, tag); }
    bool ItemEnabled(int window, int tag) {
        TControl* item = Item(window, tag);
        return item && item->enabled();
    }
    std::string Caption(int window, int tag) {
        TControl* item = Item(window, tag);
        return item ? item->caption() : "(none)";
    }
    std::string Prompt() { return Caption(kStudyBar, 50); }
    bool Open(int window) { return FindWindow(window) && FindWindow(window)->visible(); }
    int ModalRunsOf(int window) {
        int runs = 0;
        for (const auto& run : modals) runs += run.window == window;
        return runs;
    }
    std::string LastAlert() const { return alerts.empty() ? "" : alerts.back().second; }

    // ---- completing the pedigree ----

    // The offspring that a gamete of p, as just made, may go to.
    int TargetOf(int p) const {
        const SimulationState& sim = SharedData.Simulation;
        const int set = Ped().IndividualSex[p] == Female ? 1 : 2;
        for (int k = 1; k <= Ped().offnum[p]; ++k) {
            const int c = Ped().IndividualOffspring[p][k];
            if (sim.SetPresent[c][set]) continue;
            const int sex = Ped().IndividualSex[c];
            if (set == 2 && sim.SexChromosomeOfGamete == 'Y' && sex == Female) continue;
            if (set == 2 && sim.SexChromosomeOfGamete == 'X' && sex == Male) continue;
            return c;
        }
        return 0;
    }
    // Presses on p, which makes a gamete; the pointer then moves over an offspring that takes
    // it, and the button is released there.
    void DragGamete(int p) {
        dragParent = p;
        polls = 0;
        SendMouse(*main, MouseAction::Press, Centre(p));
        dragParent = 0;
        SendMouse(*main, MouseAction::Release, lastPointer);
    }
    void CompletePedigree() {
        for (int founder : {1, 2, 8, 9}) ClickIndividual(founder);
        for (int parent : {1, 1, 2, 2, 3, 8, 4, 9, 5, 6}) DragGamete(parent);
        CountGeneSets();
        ASSERT_EQ(SharedData.Simulation.EmptySetCount, 0);
    }

    // ---- answering in window 342 ----

    void Type(int tag, const std::string& text) {
        auto* edit = qobject_cast<TEdit*>(Item(kAnswerWindow, tag));
        ASSERT_NE(edit, nullptr) << tag;
        edit->setText(text);
    }
    // Types the observed and the expected fraction, checks them with "Done" and goes on with
    // "Next".
    void Answer(const std::string& observedNum, const std::string& observedDen,
                const std::string& expectedNum, const std::string& expectedDen) {
        ASSERT_TRUE(Open(kAnswerWindow));
        Type(51, observedNum);
        Type(52, observedDen);
        Type(53, expectedNum);
        Type(54, expectedDen);
        ClickItem(kAnswerWindow, 970);
        ASSERT_EQ(Study().AnswerChecked, 1);
        ClickItem(kAnswerWindow, 970);
        ASSERT_FALSE(FindWindow(kAnswerWindow));
    }

    Rect WindowBounds(int window) {
        ToolboxCall(tbGetWindowInfo, window);
        return ToolboxGlobals.ItemRect;
    }
    static bool Meet(const Rect& a, const Rect& b) {
        Rect common;
        return SectRect(a, b, common);
    }

    Rect BoxOnScreen(int i) {
        Rect box = Ped().IndividualBox[i];
        const QPoint origin = main->clientToGlobal(QPoint(0, 0));
        OffsetRect(box, origin.x(), origin.y());
        return box;
    }
    bool Studied(int i) { return i == Study().PairFirst || i == Study().PairSecond; }

    // The tour bar lies on the screen and covers neither the pair under study nor the study or
    // answer window, and no other individual while the pair is being chosen; the answer window
    // does not cover the pair either.
    void ExpectTourBarClear() {
        ASSERT_TRUE(Open(kTourBar));
        const Rect bar = WindowBounds(kTourBar);
        EXPECT_GE(bar.left, 5);
        EXPECT_GE(bar.top, 5);
        EXPECT_LE(bar.right, ToolboxProgram.UsableWidth);
        EXPECT_LE(bar.bottom, ToolboxProgram.UsableHeight);
        const bool answering = Open(kAnswerWindow);
        for (int i = 1; i <= Ped().IndividualCount; ++i)
            if (Studied(i) || !answering) {
                EXPECT_FALSE(Meet(bar, BoxOnScreen(i))) << i;
            }
        for (int window : {kStudyBar, kAnswerWindow})
            if (Open(window)) {
                EXPECT_FALSE(Meet(bar, WindowBounds(window))) << window;
            }
        if (!answering) return;
        for (int i : {Study().PairFirst, Study().PairSecond})
            EXPECT_FALSE(Meet(WindowBounds(kAnswerWindow), BoxOnScreen(i))) << i;
    }

    int dragParent = 0;
    QPoint lastPointer;

  private:
    PointerState NextPointer() {
        if (dragParent == 0) return PointerState{main->clientToGlobal(lastPointer), false};
        ++polls;
        const int target = polls > 2 ? TargetOf(dragParent) : 0;
        lastPointer = target ? Centre(target) : Centre(dragParent);
        // A drag that no offspring takes ends with the button up instead of for ever.
        return PointerState{main->clientToGlobal(lastPointer), polls < 500};
    }
    int polls = 0;
};

TEST_F(TourTest, CompletedPedigreeOffersTheTourAndItsFirstStepRuns) {
    AnswerModals({kGuide});
    CompletePedigree();
    ASSERT_EQ(ModalRunsOf(330), 1);
    EXPECT_EQ(Study().TourOffered, 1);
    EXPECT_EQ(Study().TourRelationship, 1);
    ASSERT_TRUE(Open(kTourBar));
    EXPECT_EQ(FindWindow(kTourBar)->title(), "Guide through relationships");
    EXPECT_EQ(Caption(kTourBar, 444), "Studying the following:");
    EXPECT_EQ(Caption(kTourBar, 442), "Parent - offspring");
    EXPECT_FALSE(ItemEnabled(kTourBar, 445));
    EXPECT_TRUE(ItemEnabled(kTourBar, 447));
    EXPECT_TRUE(Checked(146));
    EXPECT_FALSE(Enabled(146));
    EXPECT_TRUE(Enabled(143));
    EXPECT_EQ(Menu(143)->caption(), "Finish gene sharing");
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Prompt(), "Click on the first individual");
    ExpectTourBarClear();

    // A grandparent with a grandchild is not parent and offspring.
    ChoosePair(1, 5);
    EXPECT_EQ(LastAlert(), "Sorry - wrong relationship");
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Study().PairFirst, 0);
    EXPECT_FALSE(FindWindow(kAnswerWindow));

    // The child first, its parent second.
    ChoosePair(3, 1);
    ASSERT_TRUE(Open(kAnswerWindow));
    EXPECT_EQ(Study().SharingStage, 3);
    EXPECT_EQ(SharedData.Terms.PairTerms[2], 1);  // coancestry 1/4: relationship 1/2
    ExpectTourBarClear();

    // While the answer window is open the tour bar's buttons do nothing.
    TourButton(447);
    EXPECT_EQ(Study().TourRelationship, 1);

    // An offspring has one whole set of each parent: 23 of 46 chromosomes.
    Answer("23", "46", "1", "2");
    EXPECT_EQ(Study().TourRelationship, 2);
    EXPECT_EQ(Caption(kTourBar, 442), "Full sibs");
    EXPECT_TRUE(ItemEnabled(kTourBar, 445));
    EXPECT_TRUE(Open(kStudyBar));
    EXPECT_EQ(Study().SharingStage, 1);
    EXPECT_EQ(Prompt(), "Click on the first individual");

    TourButton(447);
    EXPECT_EQ(Caption(kTourBar, 442), "Grandparent - grandchild");
    TourButton(445);
    EXPECT_EQ(Caption(kTourBar, 442), "Full sibs");
    TourButton(447);
    EXPECT_EQ(Study().TourRelationship, 3);

    TourButton(446);  // Leave
    EXPECT_FALSE(FindWindow(kTourBar));
    EXPECT_EQ(Study().TourRelationship, 0);
    EXPECT_EQ(Study().SharingStage, 0);
    EXPECT_FALSE(Checked(146));
    EXPECT_TRUE(Enabled(146));
    EXPECT_EQ(Menu(143)->caption(), "Study gene sharing");
    EXPECT_EQ(ModalRunsOf(330), 1);
}

TEST_F(TourTest, StepsRunToTheFifthAndItsAnswerEndsTheTour) {
    AnswerModals({kGuide});
    CompletePedigree();
    TourButton(445);  // disabled on step 1
    EXPECT_EQ(Study().TourRelationship, 1);
    for (int step = 2; step <= 5; ++step) TourButton(447);
    EXPECT_EQ(Study().TourRelationship, 5);
    EXPECT_FALSE(ItemEnabled(kTourBar, 447));
    EXPECT_EQ(Caption(kTourBar, 442), GetIndString(340, TourCaptionIndex(Ped(), 5)));

    TourButton(445);
    EXPECT_EQ(Study().TourRelationship, 4);
    EXPECT_TRUE(ItemEnabled(kTourBar, 447));
    EXPECT_EQ(Caption(kTourBar, 442), "First cousins");
    TourButton(447);

    // The cousin's mate is related to the aunt or uncle only by marriage.
    ChoosePair(5, 9);
    EXPECT_EQ(LastAlert(), "Sorry - only related by marriage");
    ChoosePair(8, 6);
    EXPECT_EQ(LastAlert(), "Sorry - only related by marriage");
    ChoosePair(5, 3);
    EXPECT_EQ(LastAlert(), "Sorry - wrong relationship");
    EXPECT_EQ(Study().SharingStage, 1);

    // "?" shows the tour's help and leaves the tour where it was.
    modals.clear();
    TourButton(441);
    EXPECT_EQ(ModalRunsOf(203), 1);
    EXPECT_EQ(Study().TourRelationship, 5);

    // 4 and 5: coancestry 1/8, relationship 1/4.
    ChoosePair(4, 5);
    ASSERT_TRUE(Open(kAnswerWindow));
    EXPECT_EQ(SharedData.Terms.PairTerms[4], 2);  // two pathways of four
    ExpectTourBarClear();
    Answer("0", "46", "1", "4");
    EXPECT_FALSE(FindWindow(kTourBar));
    EXPECT_EQ(Study().TourRelationship, 0);
    EXPECT_EQ(Study().SharingStage, 0);
    EXPECT_FALSE(Open(kStudyBar));
    EXPECT_TRUE(Enabled(146));
}

TEST_F(TourTest, EveryCaptionOfTheStepsFitsTheTourBar) {
    ToolboxCall(tbOpenWindow, -kTourBar, 2);
    TControl* caption = Item(kTourBar, 442);
    ASSERT_NE(caption, nullptr);
    for (int index = 1; index <= 8; ++index)
        EXPECT_LE(TextWidth(caption->font(), GetIndString(340, index)), caption->width()) << index;
}

TEST_F(TourTest, DeclinedOfferComesOnceAndTheMenuItemStartsTheTourLater) {
    AnswerModals({kCancel});
    CompletePedigree();
    EXPECT_EQ(ModalRunsOf(330), 1);
    EXPECT_EQ(Study().TourOffered, 1);
    EXPECT_EQ(Study().TourRelationship, 0);
    EXPECT_FALSE(FindWindow(kTourBar));
    EXPECT_TRUE(Enabled(146));

    ChooseMenu(150);  // New simulation, then the pedigree completed again
    CompletePedigree();
    EXPECT_EQ(ModalRunsOf(330), 1);

    AnswerModals({kGuide});
    ChooseMenu(146);
    EXPECT_EQ(ModalRunsOf(330), 2);
    EXPECT_EQ(Study().TourRelationship, 1);
    EXPECT_TRUE(Open(kTourBar));
    EXPECT_EQ(Study().SharingStage, 1);
}

TEST_F(TourTest, NoOfferOnAnEditedPedigreeOrWithHaploDiploidy) {
    struct Case {
        const char* name;
        int haploDiploidy, edited, cousin, offered;
        bool offer;
    };
    const Case cases[] = {
        {"unedited first cousins", 0, 0, 1, 0, true},
        {"haplo-diploidy", 1, 0, 1, 0, false},
        {"edited", 0, 1, 1, 0, false},
        {"first-cousin flag cleared by an edit", 0, 0, 0, 0, false},
        {"offered before", 0, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseMenu(150);
        SharedData.Simulation.HaploDiploidyMode = static_cast<byte>(c.haploDiploidy);
        Ped().PedigreeEdited = static_cast<byte>(c.edited);
        Ped().CousinPedigree = static_cast<byte>(c.cousin);
        Study().TourOffered = static_cast<byte>(c.offered);
        modals.clear();
        AnswerModals({kCancel});
        // Every set but the grandmother's: her click completes the pedigree.
        SimulationState& sim = SharedData.Simulation;
        for (int i = 1; i <= 9; ++i) sim.SetPresent[i][1] = sim.SetPresent[i][2] = 1;
        const int grandmother = Ped().IndividualParents[3][1];
        sim.SetPresent[grandmother][1] = sim.SetPresent[grandmother][2] = 0;
        ClickIndividual(grandmother);
        EXPECT_EQ(ModalRunsOf(330), c.offer ? 1 : 0);
    }
}

TEST_F(TourTest, TheTourJudgesPairsAfterAnInbreedingStudy) {
    AnswerModals({kCancel});
    CompletePedigree();
    ClickItem(753, 920);  // Study inbreeding
    ClickIndividual(7);
    ASSERT_TRUE(Open(kAnswerWindow));
    ClickItem(753, 920);  // Finish inbreeding
    ASSERT_EQ(Study().InbreedingStage, 0);

    AnswerModals({kGuide});
    ChooseMenu(146);
    ASSERT_EQ(Study().TourRelationship, 1);
    ChoosePair(1, 3);
    ASSERT_TRUE(Open(kAnswerWindow));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(SharedData.Terms.PairTerms[k], k == 2 ? 1 : 0) << k;
    Answer("23", "46", "1", "2");
    EXPECT_EQ(Study().TourRelationship, 2);
    TourButton(447);
    TourButton(447);
    ChoosePair(5, 6);
    ASSERT_TRUE(Open(kAnswerWindow));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(SharedData.Terms.PairTerms[k], k == 5 ? 2 : 0) << k;
}

TEST_F(TourTest, FinishingTheStudyReleasesTheTourBar) {
    AnswerModals({kGuide});
    CompletePedigree();
    ASSERT_TRUE(Open(kTourBar));
    ClickIndividual(3);
    ClickItem(753, 910);  // Finish gene sharing
    EXPECT_FALSE(FindWindow(kTourBar));
    EXPECT_EQ(Study().TourRelationship, 0);
    EXPECT_EQ(Study().SharingStage, 0);
    EXPECT_FALSE(Checked(146));
    EXPECT_TRUE(Enabled(146));
}

}  // namespace
}  // namespace tvl
