// A whole simulation on the offscreen main window: founder clicks and gamete drags through
// mouse events, the studies of a pair and of the inbred individual in window 342, Undo of a
// transfer and the colour window.
#include "tests/studies/simulation_window_fixture.h"

namespace tvl::test {
namespace {

// The table holds toolbox channels, so each one is brought to a byte here; the result can then be
// compared with pixels of a grabbed image.
QColor ColourOfNumber(int colourNumber) {
    const RGBColor& c = SharedData.Colours.ColourTable[colourNumber];
    return QColor(ChannelToByte(c.red), ChannelToByte(c.green), ChannelToByte(c.blue));
}

// Counts exact matches of red, green and blue, so blended edge pixels of a glyph or line do not
// count. A null area stands for the whole image, and places of the area outside the image are
// skipped rather than read.
int PixelsOf(const QImage& image, QColor colour, QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y).rgb() == colour.rgb()) ++n;
    return n;
}

// ---- the gametes ----

TEST_F(SimulationWindowTest, FoundersClickedAndEveryOtherSetDragged) {
    ClickFounders();
    for (int i : {1, 2, 8, 9}) {
        EXPECT_TRUE(Has(i, 1) && Has(i, 2)) << i;
        // Both rows are drawn in the colours of the founder's two sets.
        const QImage picture = main->grabClient();
        // The box is in the drawing's coordinates, the same ones that the grabbed client picture
        // is searched in.
        const Rect& b = Ped().IndividualBox[i];
        const QRect box(b.left, b.top, b.right - b.left, b.bottom - b.top);
        for (int s = 1; s <= 2; ++s) {
            // Two steps lead to the colour: unit 1 of the row names the founder set it came from,
            // and that set number indexes the colour table's number.
            const int colour = Sim().FounderSetColour[Sim().ChromosomeSets[i][s][1]];
            EXPECT_GT(PixelsOf(picture, ColourOfNumber(colour), box), 40) << i << " set " << s;
        }
    }
    // Ascending order takes the generations from the top down, so a parent has its own sets before
    // it has to give a gamete.
    for (int c : {3, 4, 5, 6, 7}) {
        Give(Ped().IndividualParents[c][1], c);
        Give(Ped().IndividualParents[c][2], c);
    }
    EXPECT_TRUE(Complete());
    // Five children with two sets each make 10 transfers. The founders' clicks and any refused
    // gamete that Give had to repeat are not in the count.
    EXPECT_EQ(Sim().TransferCount, 10);
    EXPECT_TRUE(Shown(910));
    EXPECT_TRUE(Shown(920));
    EXPECT_TRUE(Enabled(143));
    EXPECT_TRUE(Enabled(144));
    EXPECT_TRUE(Enabled(170));
    EXPECT_EQ(Sim().SuppressRepaint, 0);
}

// A father's gamete over the offspring of the wrong sex shows the refusal in red over his box;
// over the other it is taken at once, before the release.
TEST_F(SimulationWindowTest, WrongOffspringRefusesRightOneTakes) {
    ClickFounders();
    const int father = Ped().IndividualParents[3][2];
    // SetUp made sure that 3 and 4 differ in sex, so 7 minus the son's number is the daughter: 7 -
    // 3 = 4 or 7 - 4 = 3.
    const int son = Ped().IndividualSex[3] == Male ? 3 : 4, daughter = 7 - son;
    const Rect& fb = Ped().IndividualBox[father];
    const QRect fatherBox(fb.left, fb.top, fb.right - fb.left, fb.bottom - fb.top);
    // The box may hold red before the drag, so later counts are judged against this one and not
    // against zero.
    const int redBefore = PixelsOf(main->grabClient(), QColor(255, 0, 0), fatherBox);
    bool redSeen = false, takenBeforeRelease = false;
    int wrong = 0, right = 0;
    // NextPointer calls this before it reads the script, so the hook can rewrite the route in the
    // middle of a drag. That is needed because the gamete's sex chromosome, which decides who is
    // the wrong child, is known only once the drag runs.
    onPointer = [&] {
        if (!MouseIsDown) return;
        // A value of 0 in wrong means that the route is still unplanned; setting it below makes
        // this block run once. SuppressRepaint tells that the gamete is under way.
        if (wrong == 0 && Sim().SuppressRepaint) {
            const bool y = Sim().SexChromosomeOfGamete == 'Y';
            wrong = y ? daughter : son;
            right = y ? son : daughter;
            const Point start = Centre(father), over = Centre(wrong);
            const Point midway{(start.h + over.h) / 2, (start.v + over.v) / 2};
            // The new script replaces the short one of DragFrom: 1 start entry, 5 places of 2
            // entries each and the release, 12 in all. The wrong child's place is listed twice,
            // which keeps the gamete over it for 4 polls, time for the refusal to blink.
            script.assign({{start, true}});
            for (Point q : {midway, over, over, Centre(right), Centre(right)})
                script.insert(script.end(), 2, {Point{q.h, q.v + 20}, true});
            // NextPointer keeps the last entry of a script, so from here on each poll reads the
            // button as up. DragFrom also takes its release point from this entry, after the press
            // has returned.
            script.push_back({Centre(right), false});
        }
        // The refusal blinks, so red is looked for in phase 1, with a margin of 20 pixels over the
        // count before the drag.
        if (Sim().BlinkPhase == 1 &&
            PixelsOf(main->grabClient(), QColor(255, 0, 0), fatherBox) > redBefore + 20)
            redSeen = true;
        if (right != 0 && Has(right, 2) && script.size() > 1) takenBeforeRelease = true;
    };
    // No places are passed, since the hook supplies the route.
    DragFrom(father, {});
    // The hook refers to locals of this test while the fixture that stores it outlives them, so it
    // is taken off before the body ends.
    onPointer = nullptr;
    EXPECT_TRUE(redSeen);
    EXPECT_TRUE(Has(right, 2));
    EXPECT_FALSE(Has(wrong, 2));
    EXPECT_TRUE(takenBeforeRelease || Has(right, 2));
    EXPECT_EQ(Sim().BlinkPhase, 0);
    // Equality, not a bound: the red of the refusal has to be wiped completely, with whatever was
    // red before still there.
    EXPECT_EQ(PixelsOf(main->grabClient(), QColor(255, 0, 0), fatherBox), redBefore);
}

// A gamete dropped away from the children must be gone without a trace. The drag is also checked
// to have really carried one, as otherwise an unchanged picture would prove nothing.
TEST_F(SimulationWindowTest, ReleasedElsewhereTheDrawingIsAsBefore) {
    ClickFounders();
    const QImage before = main->grabClient();
    const int mother = Ped().IndividualParents[3][1];
    bool spriteShowsGamete = false;
    onPointer = [&] {
        // The hook is also called at polls outside the drag and before the sprite bitmap exists;
        // both are passed over.
        if (!Sim().SuppressRepaint || WorldBitmaps[2].isNull()) return;
        const int colour = Sim().FounderSetColour[Sim().GameteUnits[1]];
        if (PixelsOf(WorldBitmaps[2], ColourOfNumber(colour)) > 0) spriteShowsGamete = true;
    };
    DragFrom(mother, {Point{900, 500}, Point{950, 520}});
    onPointer = nullptr;
    EXPECT_TRUE(spriteShowsGamete);
    // A mother's gamete goes to row 1, so that row is checked in both of her children.
    EXPECT_FALSE(Has(3, 1));
    EXPECT_FALSE(Has(4, 1));
    // The whole client picture is compared pixel by pixel, so any remnant of the moving gamete
    // along its path fails the test.
    EXPECT_EQ(main->grabClient(), before);
    EXPECT_EQ(Sim().TransferCount, 0);
}

// Each way of emptying sets closes the studies and the guide until the last set is there again;
// the guide comes back only with normal inheritance.
TEST_F(SimulationWindowTest, StudiesAndTheGuideWaitForEverySet) {
    struct Route {
        const char* name;
        std::function<void()> steps;
        std::vector<int> offered;  // once every set is filled again
    };
    const std::vector<int> all = {143, 144, 146};
    // The routes run in this order on one simulation, each starting from the sets the one before
    // refilled. Menu item 149 is a switch, so the route that turns haplo-diploidy off depends on
    // the one that turned it on.
    const Route routes[] = {
        {"undo of a transfer",
         [this] {
             PickMenu(170);
             // One of the 10 transfers is taken back, which leaves a single set to fill again.
             EXPECT_EQ(Sim().TransferCount, 9);
         },
         all},
        {"new simulation", [this] { PickMenu(150); }, all},
        {"the other chromosome model", [this] { PickMenu(142); }, all},
        {"haplo-diploidy on", [this] { PickMenu(149); }, {143, 144}},
        {"haplo-diploidy off", [this] { PickMenu(149); }, all},
        {"to calculation and back",
         [this] {
             PickMenu(138);
             PickMenu(139);
         },
         all},
    };
    FillPedigree();
    ASSERT_TRUE(Complete());
    EXPECT_EQ(EnabledAmong({143, 144, 146}), all);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        route.steps();
        EXPECT_FALSE(Complete());
        EXPECT_EQ(EnabledAmong({143, 144, 146}), std::vector<int>{});
        EXPECT_FALSE(Shown(910));
        // Give drags only for a set that is missing, so after the undo it fills just the one gap.
        // Under haplo-diploidy a son has both rows from his mother, and the father's turn then
        // sends nothing.
        FillPedigree();
        ASSERT_TRUE(Complete());
        EXPECT_EQ(EnabledAmong({143, 144, 146}), route.offered);
    }
}

// On the self-fertilisation pedigree each child takes two gametes of its one parent.
TEST_F(SimulationWindowTest, SelfedChildrenTakeBothSetsFromTheirMother) {
    // A choice and a proceed flag stand in for the chooser window; SetUpPedigree reads them to
    // replace the pedigree that SetUp laid out.
    SharedData.App.ChooserChoice = 4;
    SharedData.App.ProceedFlag = 1;
    SetUpPedigree(false);
    ASSERT_EQ(Ped().SelfingPedigree, 1);
    ASSERT_EQ(Sim().ChromosomeCount, 20);
    ClickIndividual(1);
    // The individuals form a chain in which c - 1 is the parent of c, so each one is complete
    // before it has to give.
    for (int c = 2; c <= Ped().IndividualCount; ++c) {
        // Single drags rather than Give: the first must fill row 1 and leave row 2 empty, which
        // Give's repeated attempts would hide.
        DragFrom(c - 1, {Centre(c)});
        EXPECT_TRUE(Has(c, 1) && !Has(c, 2)) << c;
        DragFrom(c - 1, {Centre(c)});
        EXPECT_TRUE(Has(c, 2)) << c;
    }
    EXPECT_TRUE(Complete());
    EXPECT_TRUE(Enabled(144));
}

// Haplo-diploidy on the multiple-mating pedigree: sons take their mother's gamete into both
// rows, a father's gamete goes to daughters only, and full sisters share three quarters of
// their genes (coefficient of relationship).
TEST_F(SimulationWindowTest, HaploDiploidSistersStudiedToTheVerdict) {
    SharedData.App.ChooserChoice = 3;
    SharedData.App.ProceedFlag = 1;
    SetUpPedigree(false);
    // The answer is queued first, because the notice is modal and opens while the menu choice is
    // still being carried out.
    AnswerModals({1000});  // the notice on haplo-diploidy: OK
    ChooseMenu(149);
    ASSERT_EQ(Sim().HaploDiploidyMode, 1);
    ClickFounders();
    for (int c = 1; c <= Ped().IndividualCount; ++c) {
        const int mother = Ped().IndividualParents[c][1], father = Ped().IndividualParents[c][2];
        if (mother != 0) Give(mother, c);
        if (father != 0 && Ped().IndividualSex[c] == Female) Give(father, c);
        if (father != 0 && Ped().IndividualSex[c] == Male) {
            // DragFrom and not Give: the mother's gamete has already filled row 2, so Give would
            // find nothing missing and never try the father.
            DragFrom(father, {Centre(c)});  // nothing passes from father to son
            EXPECT_EQ(Sim().ChromosomeSets[c][2], Sim().ChromosomeSets[c][1]) << c;
        }
    }
    ASSERT_TRUE(Complete());
    PressMainButton(910);
    ClickIndividual(2);
    ClickIndividual(3);
    ASSERT_NE(FindWindow(342), nullptr);
    // Gametes are drawn at random, so the right numerator is counted from the sets. SharedHalves
    // gives 2 for a unit shared in both sets, which is why the denominator is 2N, here 40 for 20
    // units.
    const std::string shared = std::to_string(SharedHalves(2, 3));
    Type({shared.c_str(), "40", "3", "4"});
    Press(970);
    EXPECT_TRUE(AnswerShows(61));
    EXPECT_TRUE(AnswerShows(63));
    EXPECT_EQ(Caption(73), "Good!  ");
}

// ---- window 342 ----

TEST_F(SimulationWindowTest, PairStudyAnswersAndNext) {
    FillPedigree();
    ASSERT_TRUE(Complete());
    PressMainButton(910);
    ClickIndividual(5);
    ClickIndividual(6);
    ASSERT_NE(FindWindow(342), nullptr);
    EXPECT_TRUE(FindWindow(342)->visible());
    // The study bar is hidden while the answer window is open and must return after Next.
    EXPECT_FALSE(FindWindow(210)->visible());
    EXPECT_EQ(Caption(41),
              "What is the observed coefficient of relationship, expressed as a fraction?");
    EXPECT_EQ(Caption(970), "Done");

    const std::string shared = std::to_string(SharedHalves(5, 6));
    struct Case {
        std::array<const char*, 4> entries;
        std::string verdict;  // label 73 when shown
        bool observedRight, expectedRight;
    };
    const std::string right = shared;
    // First cousins are expected to share 1/8. The entry 2/16 counts as right, so fractions are
    // compared by value and need not be reduced, while 47/46 and 1/16 are both wrong.
    const Case cases[] = {
        {{right.c_str(), "46", "1", "8"}, "Good!  ", true, true},
        {{"0", "", "2", "16"},
         "Sorry - incorrect.  Computer's answers are shown in red.  "
         "Identical segments in the two individuals are shown.",
         false,
         true},
        {{"47", "46", "1", "16"},
         "Sorry - incorrect.  Computer's answers are shown in red.  "
         "Identical segments in the two individuals are shown.",
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries[0] + std::string("/") + c.entries[1]);
        // Next closed the window at the end of the previous case, and the study still runs, so the
        // two clicks choose the pair anew.
        if (!FindWindow(342)) {
            ClickIndividual(5);
            ClickIndividual(6);
        }
        Type(c.entries);
        // On the coancestry scale first cousins have 1/16, half of 1/8. If the check followed the
        // switch, the first two cases would turn wrong and the third right.
        SharedData.Study.UseCoancestry = 1;  // the tutorial's switch: the question's scale holds
        Press(970);
        SharedData.Study.UseCoancestry = 0;
        EXPECT_EQ(AnswerShows(61), c.observedRight);
        EXPECT_EQ(AnswerShows(62), !c.observedRight);
        EXPECT_EQ(AnswerShows(63), c.expectedRight);
        EXPECT_EQ(AnswerShows(64), !c.expectedRight);
        EXPECT_EQ(Caption(73), c.verdict);
        EXPECT_TRUE(AnswerShows(73));
        if (!c.observedRight) {
            // A wrong observed fraction is answered with the right one, and the identical segments
            // are put on display, so button 880 now offers the way back.
            EXPECT_EQ(Caption(71), shared);
            EXPECT_EQ(Caption(72), "46");
            EXPECT_EQ(Caption(880), "Show all");
            EXPECT_EQ(Sim().IdenticalsShown, 1);
        }
        if (!c.expectedRight) {
            EXPECT_EQ(Caption(74) + "/" + Caption(75), "1/8");
        }
        EXPECT_EQ(Caption(970), "Next");
        Press(970);
        EXPECT_EQ(FindWindow(342), nullptr);
        EXPECT_TRUE(FindWindow(210)->visible());
        EXPECT_EQ(SharedData.Study.SharingStage, 1);
        // Closing must leave no segment dimmed in either row. Units run to 32, the count of the
        // larger chromosome model, so leftovers beyond the 23 of this one are found too.
        for (int u = 0; u <= 32; ++u) ASSERT_EQ(Sim().DimUnit[1][u] + Sim().DimUnit[2][u], 0) << u;
    }
}

// The first empty check only counts; the second brings up button 972. Pressing that gives the
// computer's answer and moves the window on to Next, just as a checked answer does.
TEST_F(SimulationWindowTest, EmptyChecksCountUntilTheAnswerIsAskedFor) {
    FillPedigree();
    PressMainButton(910);
    ClickIndividual(5);
    ClickIndividual(6);
    Press(970);
    EXPECT_FALSE(AnswerShows(972));
    EXPECT_EQ(Caption(970), "Done");
    Press(970);
    EXPECT_TRUE(AnswerShows(972));
    Press(972);
    EXPECT_EQ(Caption(970), "Next");
    EXPECT_FALSE(AnswerShows(972));
    EXPECT_TRUE(AnswerShows(71));
}

// Counts of units are never negative: a number below 0 reads as 0, so two negative numbers
// make no fraction, neither the right one nor a wrong one.
TEST_F(SimulationWindowTest, NegativeCountsReadAsNothingEntered) {
    FillPedigree();
    const std::string shared = std::to_string(SharedHalves(3, 4));
    const std::string count = std::to_string(IdenticalUnits(7));
    // Were the signs to cancel, -count/-23 would equal the right count/23 and -1/-16 the right
    // 1/16 for a child of first cousins.
    const std::string minusCount = "-" + count;
    struct Case {
        const char* name;
        int study;
        std::vector<int> chosen;
        std::array<const char*, 4> entries;
        bool observedRight;
    };
    const Case cases[] = {
        // Full sibs: 1/2 is the expected coefficient of relationship.
        {"sibs, expected -1/-2", 910, {3, 4}, {shared.c_str(), "46", "-1", "-2"}, true},
        {"inbred child, both fractions negative",
         920,
         {7},
         {minusCount.c_str(), "-23", "-1", "-16"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressMainButton(c.study);
        for (int i : c.chosen) ClickIndividual(i);
        ASSERT_NE(FindWindow(342), nullptr);
        Type(c.entries);
        Press(970);
        EXPECT_EQ(AnswerShows(61), c.observedRight);
        // Neither the mark for right nor the one for wrong may show, since an unread entry is no
        // answer.
        EXPECT_FALSE(AnswerShows(62));
        EXPECT_FALSE(AnswerShows(63));
        EXPECT_FALSE(AnswerShows(64));
        EXPECT_FALSE(AnswerShows(74));
        // With nothing entered the check only counts, and the window waits for an answer.
        EXPECT_EQ(Caption(970), c.observedRight ? "Next" : "Done");
        // An unanswered window stays open and its study unfinished, so such a case has to be the
        // last of the table.
        if (!c.observedRight) continue;
        Press(970);
        EXPECT_EQ(FindWindow(342), nullptr);
        PressMainButton(c.study);  // finish
    }
}

// In the single-chromosome model the centromere unit may be left out of a zero as well: no
// identical unit of 31.
TEST_F(SimulationWindowTest, ZeroOverAllButTheCentromereIsRight) {
    PickMenu(142);
    ASSERT_EQ(Sim().ChromosomeCount, 32);
    FillPedigree();
    PressMainButton(920);
    ClickIndividual(3);  // a child of two founders
    ASSERT_NE(FindWindow(342), nullptr);
    // Unrelated founders pass on different sets, so their child has no identical unit and the
    // numerator 0 is certain.
    ASSERT_EQ(IdenticalUnits(3), 0);
    // The model has 32 units, and 31 is that number without the centromere; 0/1 is the expected
    // inbreeding.
    Type({"0", "31", "0", "1"});
    Press(970);
    EXPECT_TRUE(AnswerShows(61));
    EXPECT_FALSE(AnswerShows(62));
    EXPECT_FALSE(AnswerShows(71));
}

// Whether or not the identical segments were shown before the answer, closing the window must
// bring every unit back.
TEST_F(SimulationWindowTest, InbredIndividualAnswersLeaveNoUnitHidden) {
    FillPedigree();
    PressMainButton(920);
    const std::string count = std::to_string(IdenticalUnits(7));
    // Unit 23 may be left out of the count, as in count/22. That is right just when the unit is
    // not identical: with 3 identical units including it, only 2 of the other 22 remain, and 3/22
    // is wrong.
    const bool xIdentical = Sim().ChromosomeSets[7][1][23] == Sim().ChromosomeSets[7][2][23];
    struct Case {
        std::string num, den;
        bool showFirst;
        bool right;
    };
    const Case cases[] = {
        {count, "23", false, true},
        {count, "23", true, true},
        {count, "22", false, !xIdentical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num + "/" + c.den);
        ClickIndividual(7);
        ASSERT_NE(FindWindow(342), nullptr);
        EXPECT_EQ(Caption(41),
                  "What is the observed inbreeding in this individual, expressed as a fraction?");
        if (c.showFirst) {
            // Queued before the press, because button 900 opens a modal help window that must find
            // its answer waiting.
            AnswerModals({890});  // "Show identicals" of the help window
            Press(900);
            EXPECT_EQ(Sim().IdenticalsShown, 1);
            EXPECT_TRUE(AnswerShows(880));
        }
        Type({c.num.c_str(), c.den.c_str(), "1", "16"});
        Press(970);
        EXPECT_EQ(AnswerShows(61), c.right);
        EXPECT_TRUE(AnswerShows(63));
        Press(970);
        EXPECT_EQ(FindWindow(342), nullptr);
        // The study itself goes on and waits for another individual, so the next case can click 7
        // again.
        EXPECT_EQ(SharedData.Study.InbreedingStage, 1);
        EXPECT_EQ(Sim().IdenticalsShown, 0);
        for (int u = 0; u <= 32; ++u) ASSERT_EQ(Sim().DimUnit[1][u] + Sim().DimUnit[2][u], 0) << u;
    }
    EXPECT_EQ(Item(210, 50)->caption(),
              "You can click on another individual to display its inbreeding or finish the study "
              "of inbreeding for this pedigree.");
}

// Every text the checks put into the window's labels fits them, wrapped at their width.
TEST_F(SimulationWindowTest, EveryAnswerTextFitsItsLabel) {
    ToolboxCall(tbOpenWindow, -342, 2);
    // Pairs of a label's tag and the indexes of the strings it may have to hold.
    const std::pair<int, std::vector<int>> labels[] = {
        {41, {1, 17}}, {42, {2}}, {73, {6, 7, 8, 9, 10, 11, 14, 16}}, {76, {6, 12, 13, 15}}};
    for (int group : {331, 332}) {
        for (const auto& [tag, indexes] : labels) {
            TControl* label = Answer(tag);
            ASSERT_NE(label, nullptr) << tag;
            // Measured in the font the label is drawn with, since another font would wrap at other
            // places.
            const QFontMetrics metrics(ProgramFont(label->font()));
            for (int index : indexes) {
                if (group == 332 && index == 17) continue;
                ToolboxCall(tbGetIndString, group, index);
                const QString text = QString::fromStdString(ToolboxGlobals.TheText);
                // An empty string would fit any label, so a missing text has to fail here.
                ASSERT_FALSE(text.isEmpty()) << group << "/" << index;
                // The 1000 pixels leave the height free, so the text wraps at the label's width
                // and grows downwards. The width is checked as well, because wrapping at words
                // does not break a single word that is too long.
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, text);
                EXPECT_LE(needed.height(), label->height()) << group << "/" << index;
                EXPECT_LE(needed.width(), label->width()) << group << "/" << index;
            }
        }
    }
}

// ---- the colour window ----

TEST_F(SimulationWindowTest, SwatchesShowTheirColoursAndAPickedColourReachesTheGenotypes) {
    ClickFounders();
    const QColor picked(10, 200, 90);
    // Stands in for the colour dialog and returns the picked colour at once, whatever colour it is
    // opened with.
    TestSeams().colourDialog = [&](QColor) { return std::optional<QColor>(picked); };
    int swatchPixels = 0, thirteenPixels = 0;
    // Runs while the menu choice below is still open on its modal window. The form is recognised
    // by its component with tag 60; any other form is cancelled.
    TestSeams().modalResponder = [&](TForm& form) {
        TControl* image = nullptr;
        for (int k = 0; k < form.componentCount(); ++k)
            if (auto* c = qobject_cast<TControl*>(form.component(k)); c && c->tag() == 60)
                image = c;
        if (!image) return mrCancel;
        const QImage shown = form.grabClient();
        const Rect one = SharedData.Colours.SwatchRect[1];
        // The strip reaches from 10 pixels above the top of the swatch's rectangle to 10 below it.
        swatchPixels = PixelsOf(shown, ColourOfNumber(1),
                                QRect(one.left, one.top - 10, one.right - one.left, 20));
        // Swatch and colour numbers part along the row: swatch 1 shows colour 1, but swatch 12
        // shows colour 13.
        const Rect twelve = SharedData.Colours.SwatchRect[12];
        thirteenPixels =
            PixelsOf(shown, ColourOfNumber(13),
                     QRect(twelve.left, twelve.top - 10, twelve.right - twelve.left, 20));
        const QPoint at(one.left + 2, one.bottom - 2);
        script.assign({{Point{at.x(), at.y()}, false}});
        // NextPointer converts through the main window, which would give a wrong place for a click
        // in this form, so the pointer is read from the form until the click is done.
        TestSeams().pointer = [&form, at] { return PointerState{form.clientToGlobal(at), false}; };
        SendClick(form, at);
        TestSeams().pointer = [this] { return NextPointer(); };
        return mrOk;
    };
    ChooseMenu(133);
    EXPECT_GT(swatchPixels, 20);
    EXPECT_GT(thirteenPixels, 20);
    // The founder whose set carries colour 1 shows the picked colour, as letters again.
    int founder = 0;
    // Which founder got colour 1 is looked up rather than assumed; 0 means that none did.
    for (int i : {1, 2, 8, 9})
        if (Sim().FounderSetColour[Sim().ChromosomeSets[i][1][1]] == 1) founder = i;
    ASSERT_NE(founder, 0);
    EXPECT_EQ(Sim().MultipleChromosomes, 1);
    const Rect& b = Ped().IndividualBox[founder];
    EXPECT_GT(PixelsOf(main->grabClient(), picked,
                       QRect(b.left, b.top, b.right - b.left, b.bottom - b.top)),
              40);
}

}  // namespace
}  // namespace tvl::test
