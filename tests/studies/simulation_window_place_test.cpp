// Where the study bar, the questions and window 342 of a simulation study stand: on the screen,
// clear of the individuals they concern and of the menu bar.
#include "tests/studies/simulation_window_fixture.h"

namespace tvl::test {
namespace {

// Next to any individual of the pedigree the answer window stays on the usable screen.
TEST_F(SimulationWindowTest, AnswerWindowNextToEachIndividualStaysOnTheScreen) {
    FillPedigree();
    PressMainButton(920);
    for (int i = 1; i <= Ped().IndividualCount; ++i) {
        ClickIndividual(i);
        TForm* window = FindWindow(342);
        ASSERT_NE(window, nullptr) << i;
        EXPECT_GE(window->left(), 5) << i;
        EXPECT_GE(window->top(), 5) << i;
        EXPECT_LE(window->left() + window->width(), ToolboxProgram.UsableWidth) << i;
        EXPECT_LE(window->top() + window->height(), ToolboxProgram.UsableHeight) << i;
        Type({"0", "1", "0", "0"});
        Press(970);
        Press(970);
    }
}

// On every stored pedigree laid out for the simulation, under either chromosome model and with
// the buttons at their own row or spread along the bottom, no command button meets a symbol and
// each lies on the usable screen.
TEST_F(SimulationWindowTest, CommandButtonsLeaveEverySymbolFree) {
    ToolboxCall(tbShowWindow, 753);
    ToolboxCall(tbSizeWindow, 753, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    const QRect screen(0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    for (int multiple : {1, 0}) {
        for (bool spread : {false, true}) {
            for (int pedigree = 1; pedigree <= 4; ++pedigree) {
                SCOPED_TRACE("model " + std::to_string(multiple) + (spread ? ", spread" : "") +
                             ", pedigree " + std::to_string(pedigree));
                if (spread) SpreadMainButtons(4);
                Sim().MultipleChromosomes = multiple;
                SharedData.App.ChooserChoice = pedigree;
                SharedData.App.ProceedFlag = 1;
                SetUpPedigree(false);
                ASSERT_EQ(Ped().SimulationLayoutShown, 1);
                for (int tag : {900, 910, 920, 930}) {
                    const TControl* button = Item(tag);
                    const QRect rect(button->left(), button->top(), button->width(),
                                     button->height());
                    EXPECT_TRUE(
                        screen.contains(QRect(main->clientToGlobal(rect.topLeft()), rect.size())))
                        << tag;
                    for (int i = 1; i <= Ped().IndividualCount; ++i) {
                        const Rect& b = Ped().IndividualBox[i];
                        EXPECT_FALSE(rect.intersects(
                            QRect(b.left, b.top, b.right - b.left, b.bottom - b.top)))
                            << tag << " meets " << i;
                    }
                }
            }
        }
    }
}

// The answer window of an inbreeding study, with room for the frame a window manager adds when
// it shows, keeps clear of the studied individual and lies on the usable screen, for the lowest
// individuals of the tallest layouts too.
TEST_F(SimulationWindowTest, InbreedingAnswerWindowLeavesTheIndividualFree) {
    ToolboxCall(tbShowWindow, 753);
    ToolboxCall(tbSizeWindow, 753, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    struct Case {
        const char* name;
        int pedigree, individual;
    };
    const Case cases[] = {
        {"self-fertilisation, last individual", 4, 6},
        {"first cousins, their child", 1, 7},
        {"first cousins, a parent", 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedData.App.ChooserChoice = c.pedigree;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        ASSERT_GE(Ped().IndividualCount, c.individual);
        if (c.pedigree == 4) {
            ClickIndividual(1);
            for (int i = 2; i <= Ped().IndividualCount; ++i) {
                DragFrom(i - 1, {Centre(i)});
                DragFrom(i - 1, {Centre(i)});
            }
        } else {
            FillPedigree();
        }
        ASSERT_TRUE(Complete());
        PressMainButton(920);
        ClickIndividual(c.individual);
        const TForm* window = FindWindow(342);
        ASSERT_NE(window, nullptr);
        const QRect framed = FrameOf(*window);
        const Rect& b = Ped().IndividualBox[c.individual];
        const QRect box(main->clientToGlobal(QPoint(b.left, b.top)),
                        QSize(b.right - b.left, b.bottom - b.top));
        EXPECT_FALSE(framed.intersects(box));
        EXPECT_GE(framed.left(), 5);
        EXPECT_GE(framed.top(), 5);
        EXPECT_TRUE(
            QRect(0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight).contains(framed));
        EXPECT_EQ(ButtonsUnder(342), std::vector<int>{});
        PressMainButton(920);
        ASSERT_EQ(SharedData.Study.InbreedingStage, 0);
    }
}

// The study bar leaves the main window's buttons free, the study's own Finish among them, and
// stays on the usable screen.
TEST_F(SimulationWindowTest, StudyBarLeavesTheCommandButtonsFree) {
    FillPedigree();
    for (int study : {910, 920}) {
        SCOPED_TRACE(study);
        PressMainButton(study);
        ASSERT_TRUE(FindWindow(210) && FindWindow(210)->visible());
        EXPECT_EQ(ButtonsUnder(210), std::vector<int>{});
        EXPECT_TRUE(OnUsableScreen(210));
        PressMainButton(study);
        EXPECT_EQ(FindWindow(210), nullptr);
    }
}

// ---- windows over the individuals of a study ----

class SimulationWindowPlaceTest : public SimulationWindowTest {
  protected:
    void SetUp() override {
        SimulationWindowTest::SetUp();
        RecordAskedWindows(asked);
    }

    // Stored pedigree k as the chooser sets it up, its founders clicked and gametes dragged
    // down the generations until every set is given.
    void CompleteStored(int k) {
        SharedData.App.ChooserChoice = k;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        SharedData.Study.TourOffered = 1;
        ClickFounders();
        for (int pass = 0; pass < Ped().IndividualCount && !Complete(); ++pass)
            for (int c = 1; c <= Ped().IndividualCount; ++c)
                for (int slot : {1, 2}) {
                    const int p = Ped().IndividualParents[c][slot];
                    if (p != 0 && Has(p, 1) && Has(p, 2)) Give(p, c);
                }
        ASSERT_TRUE(Complete());
        asked.clear();
    }

    // The questions asked since the last look and the answer window stay on the screen and
    // leave the individuals and the menu bar free wherever there is room for that; the answer
    // window is then answered and closed.
    void ExpectWindowsClearOf(std::initializer_list<int> individuals) {
        for (const auto& [window, frame] : asked)
            EXPECT_EQ(CoveredBy(frame, *main, individuals), "") << "window " << window;
        asked.clear();
        ASSERT_NE(FindWindow(342), nullptr);
        // for a pair with the margin of 10 pixels that the window keeps free below it
        const int margin = individuals.size() == 2 ? 10 : 0;
        const QRect frame = FrameOf(*FindWindow(342)).adjusted(0, 0, 0, margin);
        EXPECT_EQ(CoveredBy(frame, *main, individuals), "") << "window 342";
        Type({"0", "1", "0", "1"});
        Press(970);
        Press(970);
        ASSERT_EQ(FindWindow(342), nullptr);
    }

    std::vector<std::pair<int, QRect>> asked;
};

// Each individual and pair of the stored pedigrees as the simulation lays them out: the
// questions about the choice and the answer window leave the chosen individuals and the menu
// bar free and stay on the screen.
TEST_F(SimulationWindowPlaceTest, QuestionsAndAnswerWindowLeaveTheChoiceFree) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("pedigree " + std::to_string(k));
        CompleteStored(k);
        const int n = Ped().IndividualCount;
        PressMainButton(920);
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE("inbreeding of " + std::to_string(i));
            ClickIndividual(i);
            ExpectWindowsClearOf({i});
        }
        PressMainButton(920);
        PressMainButton(910);
        for (int p = 1; p <= n; ++p) {
            for (int q = p + 1; q <= n; ++q) {
                SCOPED_TRACE("pair " + std::to_string(p) + ", " + std::to_string(q));
                SharedData.Study.UseCoancestry = 0;
                AnswerModals({990});  // on with coancestry
                ClickIndividual(p);
                ClickIndividual(q);
                ExpectWindowsClearOf({p, q});
            }
        }
        PressMainButton(910);
    }
}

// The guided tour's question on a pair with an inbred member leaves the pair free.
TEST_F(SimulationWindowPlaceTest, TheTourQuestionLeavesThePairFree) {
    CompleteStored(1);
    AnswerModals({980, 990});  // the tour, and on with the pair
    ChooseMenu(146);
    ASSERT_EQ(SharedData.Study.TourRelationship, 1);  // parent and offspring
    SharedData.Study.UseCoancestry = 1;
    asked.clear();
    ClickIndividual(5);
    ClickIndividual(7);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 335);
    ExpectWindowsClearOf({5, 7});
}

// ---- the main window moved about the screen ----

class MovedMainWindowSimulationTest : public SimulationWindowPlaceTest,
                                      public ::testing::WithParamInterface<MainWindowPlace> {
  protected:
    void SetUp() override {
        SimulationWindowPlaceTest::SetUp();
        PlaceMainWindow(*main, GetParam());
        CompleteStored(1);
    }

    std::vector<int> Everyone() const {
        std::vector<int> everyone;
        for (int i = 1; i <= Ped().IndividualCount; ++i) everyone.push_back(i);
        return everyone;
    }
    // The floating window lies on the screen clear of the menu bar and of every individual, and
    // a click on each individual that the screen shows reaches it: it becomes the first of a pair,
    // and a second click on it takes it back.
    void ExpectEveryIndividualToItsClick(int window) {
        ASSERT_TRUE(FindWindow(window) && FindWindow(window)->visible()) << window;
        const QRect frame = FrameOf(*FindWindow(window));
        // The screen's edge, and the menu bar where the window has room below it clear of the
        // individuals and the command buttons.
        std::vector<QRect> keptFree;
        for (const auto& [tag, button] : CommandButtonsOnScreen()) keptFree.push_back(button);
        for (int i : Everyone()) keptFree.push_back(AreaOf(*main, i));
        EXPECT_EQ(CoveredBy(frame, *main, {}, keptFree), "") << window;
        EXPECT_EQ(IndividualsUnder(frame, *main, Everyone()), std::vector<int>{}) << window;
        for (int i : Everyone()) {
            const QPoint centre = main->clientToGlobal(At(Centre(i)));
            if (!VisibleDrawingArea(*main).contains(centre)) continue;
            SCOPED_TRACE("individual " + std::to_string(i));
            EXPECT_EQ(WindowOver(centre, {kStudyBarWindow, kTourBarWindow, 342}), 0);
            ClickIndividual(i);
            EXPECT_EQ(SharedData.Study.PairFirst, i);
            ClickIndividual(i);
            EXPECT_EQ(SharedData.Study.PairFirst, 0);
        }
    }

    static constexpr int kStudyBarWindow = 210, kTourBarWindow = 329;
};

// The first-cousin pedigree completed: the study bar leaves every individual to its click, and
// window 342 for the child and for the child and its mother, with the question on that pair,
// stays on the screen clear of them.
TEST_P(MovedMainWindowSimulationTest, StudyBarAnswerWindowAndQuestionLeaveTheChoiceFree) {
    ChooseStudy(910);
    ExpectEveryIndividualToItsClick(kStudyBarWindow);
    SharedData.Study.UseCoancestry = 0;
    AnswerModals({990});  // on with coancestry
    ClickIndividual(5);
    ClickIndividual(7);
    EXPECT_EQ(asked.size(), 1u);
    ExpectWindowsClearOf({5, 7});
    ChooseStudy(910);
    ChooseStudy(920);
    ClickIndividual(7);
    ExpectWindowsClearOf({7});
    ChooseStudy(920);
}

// The guided tour's bar leaves every individual to its click; with a pair of its first step
// chosen, it stays clear of the pair and of window 342.
TEST_P(MovedMainWindowSimulationTest, TourBarLeavesTheIndividualsToTheirClicks) {
    AnswerModals({980});  // the tour
    ChooseMenu(146);
    ASSERT_EQ(SharedData.Study.TourRelationship, 1);  // parent and offspring
    asked.clear();  // the offer, centred over the main window as every dialog
    ExpectEveryIndividualToItsClick(kTourBarWindow);
    ClickIndividual(1);
    ClickIndividual(3);
    ASSERT_NE(FindWindow(342), nullptr);
    const QRect bar = FrameOf(*FindWindow(kTourBarWindow));
    EXPECT_EQ(CoveredBy(bar, *main, {}), "");
    EXPECT_EQ(IndividualsUnder(bar, *main, {1, 3}), std::vector<int>{});
    EXPECT_FALSE(bar.intersects(FrameOf(*FindWindow(342))));
    ExpectWindowsClearOf({1, 3});
}

INSTANTIATE_TEST_SUITE_P(Places, MovedMainWindowSimulationTest,
                         ::testing::ValuesIn(MainWindowPlaces()));

// ---- each window at its corner ----

// The windows in the order the studies open them.
const char* const kWindows[] = {
    "study bar", "coancestry question, 5 and 7",       "answer window, 5 and 7", "answer window, 7",
    "tour bar",  "answer window, 1 and 3 in the tour", "tour bar beside it",
};

// Measured with the frame of a common window manager (1 pixel at the sides and the bottom, a
// 20-pixel title bar) and judged by the checks of the other placement tests.
const CornerTable& ExpectedCorners() {
    // clang-format off
    static const CornerTable corners = {
        {"where the program puts it",
         {{13, 274}, {292, 86}, {202, 40}, {21, 125},
          {378, 482}, {202, 250}, {378, 508}}},
        {"where the program puts it, large screen",
         {{13, 274}, {293, 86}, {203, 40}, {21, 125},
          {378, 482}, {203, 250}, {378, 508}}},
        {"moved right and down",
         {{211, 424}, {491, 236}, {401, 190}, {219, 275},
          {576, 632}, {401, 400}, {576, 658}}},
        {"moved right and down, small screen",
         {{161, 374}, {366, 186}, {276, 140}, {169, 225},
          {526, 582}, {276, 342}, {526, 600}}},
        {"menu bar ending at 600",
         {{13, 568}, {292, 547}, {202, 501}, {21, 511},
          {696, 642}, {202, 362}, {696, 642}}},
        {"menu bar below the screen",
         {{15, 587}, {292, 547}, {202, 501}, {21, 511},
          {378, 661}, {202, 501}, {378, 394}}},
        {"low on a large screen",
         {{111, 834}, {391, 646}, {301, 600}, {119, 685},
          {794, 917}, {597, 658}, {794, 917}}},
        {"near the right edge",
         {{611, 374}, {719, 186}, {629, 140}, {619, 225},
          {976, 582}, {629, 350}, {976, 608}}},
        {"partly past the left edge",
         {{27, 582}, {349, 306}, {127, 140}, {5, 225},
          {308, 582}, {127, 350}, {308, 608}}},
        {"past the right edge",
         {{535, 274}, {553, 86}, {313, 362}, {402, 125},
          {722, 482}, {402, 250}, {722, 508}}},
        {"past the right edge, large screen",
         {{791, 274}, {809, 86}, {569, 362}, {658, 125},
          {978, 482}, {658, 250}, {978, 508}}},
        {"low",
         {{13, 424}, {292, 482}, {202, 458}, {21, 511},
          {696, 661}, {202, 218}, {696, 661}}},
        {"made small",
         {{161, 342}, {250, 186}, {160, 140}, {169, 224},
          {161, 180}, {160, 342}, {161, 180}}},
        {"made small, large screen",
         {{411, 542}, {500, 386}, {410, 340}, {419, 424},
          {411, 380}, {410, 542}, {411, 380}}},
        {"wide screen",
         {{13, 274}, {293, 86}, {203, 40}, {21, 125},
          {378, 482}, {203, 250}, {378, 508}}},
        {"wide screen, past the right edge",
         {{877, 274}, {895, 86}, {655, 362}, {744, 125},
          {1064, 482}, {744, 250}, {1064, 508}}},
        {"wide screen, low",
         {{182, 574}, {462, 386}, {372, 340}, {190, 425},
          {865, 661}, {668, 400}, {865, 661}}},
        {"wide screen, made small",
         {{374, 386}, {463, 230}, {373, 184}, {382, 268},
          {374, 224}, {373, 386}, {374, 224}}},
    };
    // clang-format on
    return corners;
}

class SimulationWindowCornersTest : public MovedMainWindowSimulationTest {
  protected:
    void Record(const char* window, int tag) {
        seen.push_back({window, FrameOf(*FindWindow(tag)).topLeft()});
    }

    std::vector<Corner> seen;
};

TEST_P(SimulationWindowCornersTest, EachWindowOfAStudyStandsAtItsCorner) {
    ChooseStudy(910);
    Record(kWindows[0], kStudyBarWindow);
    SharedData.Study.UseCoancestry = 0;
    AnswerModals({990});  // on with coancestry
    ClickIndividual(5);
    ClickIndividual(7);
    ASSERT_EQ(asked.size(), 1u);
    seen.push_back({kWindows[1], asked[0].second.topLeft()});
    Record(kWindows[2], 342);
    ExpectWindowsClearOf({5, 7});
    ChooseStudy(910);
    ChooseStudy(920);
    ClickIndividual(7);
    Record(kWindows[3], 342);
    ExpectWindowsClearOf({7});
    ChooseStudy(920);

    AnswerModals({980});  // the tour
    ChooseMenu(146);
    ASSERT_EQ(SharedData.Study.TourRelationship, 1);  // parent and offspring
    Record(kWindows[4], kTourBarWindow);
    ClickIndividual(1);
    ClickIndividual(3);
    Record(kWindows[5], 342);
    Record(kWindows[6], kTourBarWindow);

    ExpectCorners(seen, ExpectedCorners(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Places, SimulationWindowCornersTest,
                         ::testing::ValuesIn(MainWindowPlaces()));

}  // namespace
}  // namespace tvl::test
