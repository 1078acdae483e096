// Calculation studies as a student runs them: presses on the symbols, the study bar's and the
// coefficient window's buttons, counts typed into the entries.
#include "tests/studies/calculation_study_fixture.h"

namespace tvl::test {
namespace {

// ---- a whole study ----

TEST_F(CalculationStudyTest, GeneSharingFromTracesToTheAnswerOnBothScales) {
    Load(1);
    Click(753, 910);
    ChoosePairByPresses(3, 4);
    ASSERT_EQ(SharedData.Study.SharingStage, 3);
    Drag({3, 1, 4});
    Drag({3, 2, 4});
    EXPECT_EQ(SharedData.Pathways.numpaths, 2);
    Click(kStudyBar, 650);
    EXPECT_EQ(Prompt(), "Good.  Now we will go on to calculate the coefficient of relationship.");
    Click(kStudyBar, 652);
    EXPECT_EQ(ShownPowers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(Scrolls(kCoefficientWindow, 71));
    Type(2, "2 ");  // a blank typed after the count
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kRelationshipRight);
    EXPECT_EQ(Caption(kStudyBar, 41), "0.5000");

    Click(kStudyBar, 654);  // on to another pair, now on the coancestry scale
    SharedData.Study.UseCoancestry = 1;
    ChoosePairByPresses(3, 4);
    TraceTheSibsAndGoOn();
    EXPECT_EQ(ShownPowers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(Scrolls(kCoefficientWindow, 71));
    Type(3, " 2");
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kCoancestryRight);
    EXPECT_EQ(Caption(kStudyBar, 41), "0.2500");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CalculationStudyTest, InbreedingOfTheCousinsChildFromTracesToTheAnswer) {
    Load(1);
    Click(753, 920);
    ClickIndividual(7);
    ASSERT_EQ(SharedData.Study.InbreedingStage, 2);
    Drag({7, 5, 3, 1, 4, 6, 7});
    Drag({7, 5, 3, 2, 4, 6, 7});
    Click(kStudyBar, 650);
    Click(kStudyBar, 652);
    EXPECT_EQ(ShownPowers(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(Scrolls(kCoefficientWindow, 71));
    Type(5, "2");
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kInbreedingRight);
    EXPECT_EQ(Caption(kStudyBar, 41), "0.0625");
}

// The scale of a pair stays the one it was chosen with, whatever the tutorial's check box does
// meanwhile; the change counts from the next pair.
TEST_F(CalculationStudyTest, TheTutorialsScaleBoxChangesNothingUnderAnOpenAnswer) {
    for (bool showAnswers : {false, true}) {
        SCOPED_TRACE(showAnswers ? "computer's answers" : "typed answer");
        Load(1);
        SharedData.Study.UseCoancestry = 0;
        Click(753, 910);
        ChoosePairByPresses(3, 4);
        TraceTheSibsAndGoOn();
        TickCoancestryInTheTutorial();
        ASSERT_EQ(SharedData.Study.UseCoancestry, 1);
        EXPECT_EQ(ShownPowers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        if (showAnswers) {
            Click(kCoefficientWindow, 674);  // nothing typed: refused
            Click(kStudyBar, 676);
            EXPECT_EQ(EntryText(2), "2");
            EXPECT_EQ(Caption(kCoefficientWindow, 11), "0.5000");
            EXPECT_EQ(Caption(kCoefficientWindow, 12), "Coefficient of relationship (total) =");
            Click(kCoefficientWindow, 673);
        } else {
            Type(2, "2");
            Click(kCoefficientWindow, 674);
            EXPECT_EQ(Prompt(), kRelationshipRight);
            EXPECT_EQ(Caption(kStudyBar, 41), "0.5000");
            Click(kStudyBar, 654);
        }
        // The next pair takes the new scale.
        ChoosePairByPresses(3, 4);
        TraceTheSibsAndGoOn();
        EXPECT_EQ(ShownPowers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        Click(kCoefficientWindow, 673);
        Click(753, 910);  // finish
    }
}

TEST_F(CalculationStudyTest, AnAnsweredPairTakesNoMoreTracesAndHasOneWayOn) {
    AnswerTheSibs();
    ASSERT_EQ(Prompt(), kRelationshipRight);
    for (int press = 0; press < 5; ++press) Drag({3, 1, 4});
    EXPECT_EQ(SharedData.Pathways.numpaths, 2);
    EXPECT_FALSE(Visible(kStudyBar, 651));
    EXPECT_FALSE(Visible(kStudyBar, 652));
    EXPECT_TRUE(Visible(kStudyBar, 654));
    EXPECT_EQ(Prompt(), kRelationshipRight);
    EXPECT_TRUE(alerts.empty());

    // The next pair traces again.
    Click(kStudyBar, 654);
    ChoosePairByPresses(3, 4);
    Drag({3, 1, 4});
    EXPECT_EQ(SharedData.Pathways.numpaths, 1);
}

TEST_F(CalculationStudyTest, AnAnsweredIndividualTakesNoMoreTracesOrClues) {
    Load(1);
    Click(753, 920);
    TraceTheChildAndGoOn();
    Type(5, "2");
    Click(kCoefficientWindow, 674);
    for (int press = 0; press < 5; ++press) Drag({7, 5, 3, 1, 4, 6, 7});
    EXPECT_FALSE(Visible(kStudyBar, 651));
    EXPECT_FALSE(Visible(kStudyBar, 652));
    EXPECT_TRUE(Visible(kStudyBar, 654));
    EXPECT_EQ(SharedData.Study.TraceTries, 0);
}

// The answered pair's value leaves the study bar on either way back to choosing: Next, or the
// answer window shown again and hidden. The next pair's prompts stand without it.
TEST_F(CalculationStudyTest, TheAnsweredValueLeavesTheStudyBarWithTheChoice) {
    for (bool throughTheWindow : {false, true}) {
        SCOPED_TRACE(throughTheWindow ? "Answer window, Hide window" : "Next");
        AnswerTheSibs();
        ASSERT_TRUE(Visible(kStudyBar, 41));
        if (throughTheWindow) {
            Click(kStudyBar, 653);  // Answer window
            ASSERT_TRUE(WindowShown(kCoefficientWindow));
            Click(kCoefficientWindow, 673);  // Hide window
        } else {
            Click(kStudyBar, 654);
        }
        EXPECT_FALSE(Visible(kStudyBar, 41));
        ClickIndividual(5);
        EXPECT_FALSE(Visible(kStudyBar, 41));
        ClickIndividual(6);
        Drag({5, 3, 1, 4, 6});
        ASSERT_EQ(SharedData.Pathways.numpaths, 1);
        EXPECT_FALSE(Visible(kStudyBar, 41));
        Click(753, 910);  // finish
    }
}

// ---- the coefficient window's other buttons ----

TEST_F(CalculationStudyTest, TryAgainBringsBackTheTypedEntries) {
    Load(1);
    Click(753, 920);
    TraceTheChildAndGoOn();
    Type(5, "3");
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kRefused);
    EXPECT_FALSE(WindowShown(kCoefficientWindow));
    Click(kStudyBar, 675);  // Try again
    ASSERT_TRUE(WindowShown(kCoefficientWindow));
    EXPECT_FALSE(WindowShown(kStudyBar));
    EXPECT_EQ(EntryText(5), "3");
    Type(5, "0");
    Type(4, "1");  // the same value in another count
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kInbreedingRight);
}

// A count of terms is never negative: typed below 0 it counts as 0. Otherwise 2 terms at power
// 1 and -2 at power 2 would add up to the coefficient of sibs 7 and 8, 1/2.
TEST_F(CalculationStudyTest, ANegativeCountCountsAsZero) {
    Load(2);
    Click(753, 910);
    AnswerModals({990});  // Continue on the coancestry scale: 7 and 8 are inbred
    ChoosePairByPresses(7, 8);
    ASSERT_EQ(SharedData.Study.SharingStage, 3);
    Drag({7, 5, 8});
    Click(kStudyBar, 650);  // too early: the clue is offered
    for (int clue = 0; clue < 20 && Visible(kStudyBar, 651); ++clue) Click(kStudyBar, 651);
    ASSERT_EQ(SharedData.Pathways.numpaths, 14);
    Click(kStudyBar, 652);  // Next
    Type(1, "2");
    Type(2, "-2");
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kRefused);

    Click(kStudyBar, 675);  // Try again
    Type(1, "0");
    Type(2, "0");
    for (auto [power, count] : {std::pair{3, "2"}, {5, "4"}, {6, "4"}, {7, "8"}})
        Type(power, count);
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kCoancestryRight);
    EXPECT_EQ(Caption(kStudyBar, 41), "0.5000");
}

TEST_F(CalculationStudyTest, ShowAnswersFillsTheWindowOnTheStudysScale) {
    struct Case {
        const char* name;
        bool inbreeding;
        std::string value, caption, heading;
        int power, count;
    };
    const Case cases[] = {
        {"inbreeding", true, "0.0625", "Inbreeding coefficient (total) =",
         "Computer's answers for the inbreeding coefficient are shown below:", 5, 2},
        {"relationship", false, "0.5000", "Coefficient of relationship (total) =",
         "Computer's answers for the coefficient of relationship are shown below:", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(1);
        Click(753, c.inbreeding ? 920 : 910);
        if (c.inbreeding) {
            TraceTheChildAndGoOn();
        } else {
            ChoosePairByPresses(3, 4);
            TraceTheSibsAndGoOn();
        }
        Click(kCoefficientWindow, 674);  // nothing typed: refused
        Click(kStudyBar, 676);           // Show answers
        ASSERT_TRUE(WindowShown(kCoefficientWindow));
        EXPECT_EQ(EntryText(c.power), std::to_string(c.count));
        EXPECT_FALSE(Item(kCoefficientWindow, 30 + c.power)->enabled());
        EXPECT_EQ(Caption(kCoefficientWindow, 11), c.value);
        EXPECT_TRUE(Visible(kCoefficientWindow, 11));
        EXPECT_EQ(Caption(kCoefficientWindow, 12), c.caption);
        EXPECT_TRUE(Visible(kCoefficientWindow, 12));
        EXPECT_FALSE(Visible(kCoefficientWindow, 674));
        EXPECT_FALSE(Visible(kCoefficientWindow, 71));
        EXPECT_EQ(Caption(kCoefficientWindow, 72), c.heading);
        EXPECT_TRUE(Visible(kCoefficientWindow, 72));

        // Hide window ends the choice: the window goes and the study waits for another.
        Click(kCoefficientWindow, 673);
        EXPECT_EQ(FindWindow(kCoefficientWindow), nullptr);
        EXPECT_FALSE(WindowShown(kPathList));
        EXPECT_EQ(c.inbreeding ? SharedData.Study.InbreedingStage : SharedData.Study.SharingStage,
                  1);
        EXPECT_FALSE(Visible(kStudyBar, 653));
        const std::vector<int> finishItem{c.inbreeding ? 144 : 143};
        EXPECT_EQ(EnabledAmong(kStudyItems), finishItem);
        Click(753, c.inbreeding ? 920 : 910);  // finish
    }
}

TEST_F(CalculationStudyTest, HideBeforeAnAnswerKeepsTheChoiceAndTheEntries) {
    StudyTheSibs();
    Type(2, "1");
    Click(kCoefficientWindow, 673);
    EXPECT_FALSE(WindowShown(kCoefficientWindow));
    EXPECT_EQ(Prompt(), "Click button to return to check answers");
    EXPECT_EQ(SharedData.Study.SharingStage, 3);
    EXPECT_EQ(EnabledAmong(kStudyItems), std::vector<int>{143});
    Click(kStudyBar, 653);  // Answer window
    ASSERT_TRUE(WindowShown(kCoefficientWindow));
    EXPECT_EQ(EntryText(2), "1");
    EXPECT_TRUE(EnabledAmong(kStudyItems).empty());
}

// The window opens as the active window with the keys in its first entry: typed keys reach it
// without a click, on the first opening and when it comes back from the study bar.
TEST_F(CalculationStudyTest, TheWindowOpensActiveWithTheKeysInTheFirstEntry) {
    const auto typeAtTheKeyboard = [](const QString& text) {
        QWidget* window = QApplication::activeWindow();
        ASSERT_NE(window, nullptr);
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    };
    StudyTheSibs();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), FindWindow(kCoefficientWindow)->formWidget());
    EXPECT_EQ(QApplication::focusWidget(), Item(kCoefficientWindow, 31)->widget());
    typeAtTheKeyboard("7");
    EXPECT_EQ(EntryText(1), "07");

    Click(kCoefficientWindow, 673);  // Hide window
    main->activate();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main->formWidget());
    Click(kStudyBar, 653);  // Answer window
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), FindWindow(kCoefficientWindow)->formWidget());
    EXPECT_EQ(QApplication::focusWidget(), Item(kCoefficientWindow, 31)->widget());
}

// Enter in an entry presses Done.
TEST_F(CalculationStudyTest, EnterInAnEntryPressesDone) {
    Load(1);
    Click(753, 910);
    ChoosePairByPresses(3, 4);
    TraceTheSibsAndGoOn();
    Type(2, "2");
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Item(kCoefficientWindow, 31)->widget());
    SendKey(*FindWindow(kCoefficientWindow), KeyCode::Enter);
    EXPECT_FALSE(WindowShown(kCoefficientWindow));
    EXPECT_EQ(Prompt(), kRelationshipRight);
}

// ---- self-fertilisation ----

// A pathway through two self-fertilisation steps stands for four terms: its row says so, and
// the count that follows the rows is right.
TEST_F(CalculationStudyTest, SelfingPathwayShowsItsTermsAndTheirCountIsRight) {
    Load(4);
    Click(753, 910);
    AnswerModals({990});  // Continue on the coancestry scale: 3 is inbred
    ChoosePairByPresses(3, 1);
    ASSERT_EQ(SharedData.Study.SharingStage, 3);
    Drag({3, 2, 1});
    ASSERT_EQ(SharedData.Pathways.numpaths, 1);
    const std::string row = Caption(kPathList, 41);
    EXPECT_EQ(row.substr(row.size() - 2), "x4") << row;
    Click(kStudyBar, 650);
    Click(kStudyBar, 652);
    Type(3, "4");
    Click(kCoefficientWindow, 674);
    EXPECT_EQ(Prompt(), kCoancestryRight);
    EXPECT_EQ(Caption(kStudyBar, 41), "0.5000");
}

// ---- the path list's rows and clues ----

TEST_F(CalculationStudyTest, ATracedRowKeepsItsColourAfterCluesOfAnEarlierPair) {
    Load(1);
    Click(753, 910);
    ChoosePairByPresses(3, 4);
    Drag({3, 5});  // refused three times: the clue comes
    Drag({3, 5});
    Drag({3, 5});
    alerts.clear();
    AnswerModals({1000});
    for (int clue = 0; clue < 3; ++clue) Click(kStudyBar, 651);  // two rows, then "all shown"
    ASSERT_EQ(SharedData.Pathways.HintedRow[1], 1);
    Click(kStudyBar, 652);
    Type(2, "2");
    Click(kCoefficientWindow, 674);
    Click(kStudyBar, 654);

    ChoosePairByPresses(5, 6);
    Drag({5, 3, 1, 4, 6});
    SendClick(*FindWindow(kPathList), QPoint(40, 18 + 5));  // select row 1
    Drag({5});  // the next trace start gives the row its own colour back
    const RGBColor traced = SharedData.Colours.NamedColours[2];
    EXPECT_EQ(
        Item(kPathList, 41)->fontColor(),
        QColor(ChannelToByte(traced.red), ChannelToByte(traced.green), ChannelToByte(traced.blue)));
}

TEST_F(CalculationStudyTest, ClueAsksAgainAfterEveryTraceStart) {
    Load(2);  // sib mating: 5 and 6 are inbred sibs with six pathways
    Click(753, 910);
    AnswerModals({990, 1000, 1000});  // Continue on coancestry; OK to both questions
    ChoosePairByPresses(5, 6);
    ASSERT_EQ(SharedData.Study.SharingStage, 3);
    Drag({5, 3, 6});
    Click(kStudyBar, 650);  // too early: the clue is offered
    modals.clear();
    Click(kStudyBar, 651);
    Click(kStudyBar, 651);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40, "Want me to show an extra path?");
    EXPECT_EQ(SharedData.Pathways.numpaths, 3);
    Drag({5});  // a trace started and let go at once
    Click(kStudyBar, 651);
    EXPECT_EQ(modals.size(), 2u);
    EXPECT_EQ(SharedData.Pathways.numpaths, 4);
}

// ---- refusals of traced pathways ----

TEST_F(CalculationStudyTest, RefusedTracesSayWhy) {
    struct Case {
        const char* name;
        int pedigree;
        bool inbreeding;
        int first, second;
        std::vector<int> trace;
        std::string text;
    };
    const Case cases[] = {
        {"same parent twice",
         2,
         true,
         7,
         0,
         {7, 5, 3, 6, 4, 5, 7},
         "Both parents must appear in path"},
        {"individual twice",
         1,
         false,
         3,
         4,
         {3, 1, 4, 2, 3, 1, 4},
         "An individual cannot appear twice in the pathway"},
        {"down then up", 1, false, 3, 4, {3, 5, 7, 6, 4}, "Not a simple pathway"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.pedigree);
        Click(753, c.inbreeding ? 920 : 910);
        if (c.inbreeding)
            ClickIndividual(c.first);
        else
            ChoosePairByPresses(c.first, c.second);
        alerts.clear();
        script.clear();
        for (int i : c.trace) script.insert(script.end(), 2, {Centre(i), true});
        script.push_back({script.back().first, false});
        const Point start = Centre(c.first);
        SendClick(*main, QPoint(start.h, start.v));
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{c.text});
        EXPECT_EQ(SharedData.Pathways.numpaths, 0);
        Click(753, c.inbreeding ? 920 : 910);
    }
}

// ---- the drawing after traces ----

// Whatever a trace drew, once it is taken back or cleared every link shows as a fresh drawing
// of the pedigree shows it: a self-fertilisation link as its double line.
TEST_F(CalculationStudyTest, LinksShowAsDrawnOnceATraceIsTakenBackOrCleared) {
    struct Case {
        const char* name;
        int pedigree;
        int individual;  // the individual of the inbreeding study
        std::vector<std::vector<int>> traces;
        bool clue;  // then the clue's row, that row selected, and a trace started and let go
    };
    const Case cases[] = {
        {"selfed link traced and back", 4, 2, {{2, 1, 2}}, false},
        {"two selfed links traced and back", 4, 3, {{3, 2, 1, 2, 3}}, false},
        {"selfed link in a refused trace", 4, 2, {{2, 1}}, false},
        {"a trace cleared by the next one", 4, 3, {{3, 2, 1, 2}, {3}}, false},
        {"a clue row and a selected row, cleared by a trace", 4, 2, {{2, 1}, {2, 1}, {2, 1}}, true},
        {"ordinary links traced and back", 1, 7, {{7, 5, 3, 1, 3, 5, 7}}, false},
        {"ordinary links in a refused trace", 1, 7, {{7, 6, 4, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.pedigree);
        StudyInbreedingOnScreen(c.individual);
        for (const std::vector<int>& trace : c.traces) DragAlong(trace);
        if (c.clue) {
            AnswerModals({1000});
            Click(kStudyBar, 651);
            ASSERT_EQ(SharedData.Pathways.numpaths, 1);
            SendClick(*FindWindow(kPathList), QPoint(40, 18 + 5));  // row 1
            Drag({c.individual});
        }
        const QImage traced = DrawingShown();
        RedrawDescentLines();
        EXPECT_EQ(traced, DrawingShown());
        Click(753, 920);
    }
}

// A step traced and taken back on the way leaves the picture of the accepted pathway as it is
// without the detour.
TEST_F(CalculationStudyTest, ADetourTakenBackLeavesTheAcceptedPathwayAsTracedStraight) {
    Load(1);
    const PedigreeData cousins = SharedData.Pedigree;  // its sexes are drawn at random
    StudyInbreedingOnScreen(7);
    Drag({7, 5, 3, 2, 4, 6, 7});
    ASSERT_EQ(SharedData.Pathways.numpaths, 1);
    const QImage straight = DrawingShown();
    Click(753, 920);

    SharedData.Pedigree = cousins;
    StudyInbreedingOnScreen(7);
    Drag({7, 5, 3, 1, 3, 2, 4, 6, 7});
    ASSERT_EQ(SharedData.Pathways.numpaths, 1);
    EXPECT_EQ(DrawingShown(), straight);
}

// ---- limits of an inbreeding choice ----

TEST_F(CalculationStudyTest, IndividualsWithManyClosedPathwaysAreRefusedOrConfirmed) {
    Load(2);  // 11 has 30 closed pathways
    Click(753, 920);
    AnswerModals({990});
    ClickIndividual(11);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].label40,
              "There are more than 20 pathways from this individual.  Are you sure that you "
              "want to try to find all of these?");
    EXPECT_EQ(SharedData.Study.InbreedingStage, 1);
    AnswerModals({1000});
    ClickIndividual(11);
    EXPECT_EQ(SharedData.Study.InbreedingStage, 2);
    EXPECT_EQ(SharedData.Study.InbreedingIndividual, 11);
    Click(753, 920);

    // 29 of the dense pedigree has 2048.
    UseGridPedigree(tvl::testing::DensePedigree());
    Click(753, 920);
    modals.clear();
    ClickIndividual(29);
    EXPECT_TRUE(modals.empty());
    EXPECT_EQ(Prompt(),
              "Sorry.  There are more pathways from this individual than will fit in the "
              "window.  Please choose another.");
    EXPECT_EQ(SharedData.Study.InbreedingStage, 1);
}

// The question on many pathways comes from the 21st. Founder 1 has 20 lines of descent to 12
// and 21 to 9, the sums of its lines to their parents; 14 and 13 are children of 1 with them.
TEST_F(CalculationStudyTest, TheQuestionOnManyPathwaysComesFromTheTwentyFirst) {
    using tvl::testing::F;
    using tvl::testing::M;
    const PedigreeData pedigree = tvl::testing::MakePedigree({{F, 0, 0},
                                                              {M, 0, 0},
                                                              {M, 1, 2},     // 3: 1 line
                                                              {F, 1, 3},     // 4: 2
                                                              {M, 4, 3},     // 5: 3
                                                              {F, 4, 5},     // 6: 5
                                                              {M, 6, 5},     // 7: 8
                                                              {F, 6, 7},     // 8: 13
                                                              {M, 8, 7},     // 9: 21
                                                              {F, 1, 5},     // 10: 4
                                                              {M, 10, 5},    // 11: 7
                                                              {M, 8, 11},    // 12: 20
                                                              {F, 1, 9},     // 13
                                                              {F, 1, 12}});  // 14
    struct Case {
        const char* name;
        int first, second;  // second 0: the inbreeding of first
        int pathways;
    };
    const Case cases[] = {
        {"pair with 20", 1, 12, 20},
        {"pair with 21", 1, 9, 21},
        {"individual with 20", 14, 0, 20},
        {"individual with 21", 13, 0, 21},
    };
    const std::string pairQuestion =
        "There are more than 20 pathways connecting these individuals.  Are you sure that you "
        "want to try to find all of these?";
    const std::string individualQuestion =
        "There are more than 20 pathways from this individual.  Are you sure that you want to "
        "try to find all of these?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tvl::testing::Calculation found(pedigree);
        if (c.second)
            found.FindPair(c.first, c.second);
        else
            found.FindClosed(c.first);
        ASSERT_EQ(found.Tables().cnumpaths, c.pathways);

        UseGridPedigree(pedigree);
        SharedData.Study.UseCoancestry = 1;  // no question on the scale before the pathways
        const int study = c.second ? 910 : 920;
        Click(753, study);
        modals.clear();
        AnswerModals({1000});  // OK: go on with the many pathways
        if (c.second)
            ChoosePairByPresses(c.first, c.second);
        else
            ClickIndividual(c.first);
        std::vector<std::string> asked;
        for (const ModalRun& run : modals) asked.push_back(run.label40);
        const std::vector<std::string> question{c.second ? pairQuestion : individualQuestion};
        EXPECT_EQ(asked, c.pathways > 20 ? question : std::vector<std::string>{});
        EXPECT_EQ(c.second ? SharedData.Study.SharingStage : SharedData.Study.InbreedingStage,
                  c.second ? 3 : 2);
        Click(753, study);  // finish
    }
}

}  // namespace
}  // namespace tvl::test
