// The homozygosity tutorial on the offscreen program: screens in order, the table, the
// answer and the chart.
#include "tutorials/homozygosity_tutorial.h"

#include <QImage>
#include <functional>

#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "tests/app/frame_fixture.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_ops.h"

namespace tvl::test {
namespace {

using Step = std::function<int(TForm&)>;

// Plays the tutorial without a user. Each modal run of a window lands in RunStep, which records
// the window's tag in screens, takes the next step from steps and ends the run with the value the
// step returns. Drags are fed through the pointer seam, which reads script entry by entry. A test
// therefore queues its steps with Script first and calls Run after that.
class HomozygosityTutorialTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestSeams().modalResponder = [this](TForm& form) { return RunStep(form); };
        // The index stops at the last entry, so the pointer stays in its final state however often
        // it is read; after a drag that is the released button. The list must never be empty, or
        // size() - 1 would wrap round.
        TestSeams().pointer = [this] { return script[std::min(reads++, script.size() - 1)]; };
    }

    // Each modal run takes the next step; without one, the close box ends it.
    int RunStep(TForm& form) {
        screens.push_back(form.tag());
        // The window is recorded before this check, so cancelled runs appear in screens too. The
        // limit of 40 keeps steps from being played for ever if the screens go round in a circle.
        if (steps.empty() || screens.size() > 40) return mrCancel;
        Step step = steps.front();
        steps.pop_front();
        return step(form);
    }

    // A step that ends the run as a click on the button with the Tag would.
    static Step Hit(int tag) {
        return [tag](TForm& form) {
            // Tags 1000 and 990 return their modal result without touching a button. This lets a
            // step pass screens 3 and 5, where the Next button is hidden until the table is solved
            // or an answer is given.
            if (tag == 1000) return int(mrOk);
            if (tag == 990) return int(mrCancel);
            // Any other tag is clicked for real and the step returns 0; a tag that no component
            // carries clicks nothing.
            for (int i = 0; i < form.componentCount(); ++i)
                if (form.component(i)->tag() == tag) DialogClick(form.component(i));
            return 0;
        };
    }
    // A step that looks at the window, then goes on with Next.
    static Step Look(std::function<void(TForm&)> look, int hit = 1000) {
        // Both values are copied because the step runs long after Look has returned. What the look
        // function itself captures by reference must live until Run is over, which holds for
        // locals of the test.
        return [look, hit](TForm& form) {
            look(form);
            return Hit(hit)(form);
        };
    }
    void Script(std::initializer_list<Step> list) { steps.assign(list); }
    void Run() {
        // The whole tutorial is played inside this call, so checks after Run see its final state.
        ChooseMenu(167);
        ASSERT_TRUE(alerts.empty());
    }

    static TControl* ItemOf(TForm& form, int tag) {
        // Components that are not controls are passed over even if their tag matches. Visible,
        // TopLeft and Centre use the result unchecked and so need a tag that exists on the form.
        for (int i = 0; i < form.componentCount(); ++i)
            if (auto* c = qobject_cast<TControl*>(form.component(i)); c && c->tag() == tag)
                return c;
        return nullptr;
    }
    static bool Visible(TForm& form, int tag) { return ItemOf(form, tag)->visible(); }
    static QPoint TopLeft(TForm& form, int tag) {
        TControl* c = ItemOf(form, tag);
        return {c->left(), c->top()};
    }
    static QPoint Centre(TForm& form, int tag) {
        TControl* c = ItemOf(form, tag);
        return {c->left() + c->width() / 2, c->top() + c->height() / 2};
    }

    // Presses term t at its centre, moves the pointer to client point to and lets go there.
    void DragTerm(TForm& form, int term, QPoint to) {
        TControl* item = ItemOf(form, 60 + term);
        // Three reads make a drag: button down at the term's centre, still down at the target,
        // released at the target. Client points are turned into global ones, the form in which the
        // seam hands them out.
        script = {{form.clientToGlobal(Centre(form, 60 + term)), true},
                  {form.clientToGlobal(to), true},
                  {form.clientToGlobal(to), false}};
        // Without this reset a second drag would start at the last entry, with the button already
        // released.
        reads = 0;
        // The handler follows the drag to its end before it returns, so a test can check the
        // outcome on its next line.
        item->onMouseDown(item, MouseButton::Left, 1, 1);
    }
    void DragToSlot(TForm& form, int term, int slot) {
        // Slot s has tag 50 + s and term t has tag 60 + t. The centre can be read from a hidden
        // slot as well, which the refusal test relies on.
        DragTerm(form, term, Centre(form, 50 + slot));
    }

    std::deque<Step> steps;
    std::vector<int> screens;
    // It starts with one default entry so that the pointer can be read before any drag is set up.
    std::vector<PointerState> script{{}};
    std::size_t reads = 0;
};

// ---- the order of the screens ----

TEST_F(HomozygosityTutorialTest, ScreensFollowBackNextAndTheCloseBox) {
    struct Case {
        const char* what;
        std::vector<int> hits;
        std::vector<int> screens;
    };
    // Tag 980 goes back. Back from 374 opens 383 instead of 373; from there Next returns to 374
    // and Back leads to 372, after which Next opens 373 again.
    const Case cases[] = {
        {"cancel on the first screen", {990}, {371}},
        {"straight through", {1000, 1000, 1000, 1000, 1000, 1000}, {371, 372, 373, 374, 375, 376}},
        {"the close box goes forward on screens 2 to 5 and ends on 6",
         {1000, 990, 990, 990, 990, 990},
         {371, 372, 373, 374, 375, 376}},
        {"back from screen 2", {1000, 980, 990}, {371, 372, 371}},
        {"back from screen 4 shows the finished table, back again screen 2",
         {1000, 1000, 1000, 980, 980, 1000, 1000, 980, 1000, 1000, 1000, 1000},
         {371, 372, 373, 374, 383, 372, 373, 374, 383, 374, 375, 376}},
        {"back from screens 6 and 5",
         {1000, 1000, 1000, 1000, 1000, 980, 980, 1000, 1000, 1000},
         {371, 372, 373, 374, 375, 376, 375, 374, 375, 376}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the record and any steps left over from the case before
        // have to go.
        screens.clear();
        steps.clear();
        for (int hit : c.hits) steps.push_back(Hit(hit));
        Run();
        EXPECT_EQ(screens, c.screens);
        // Every screen's window is gone when the tutorial ends.
        for (int id : c.screens) EXPECT_EQ(FindWindow(id), nullptr) << id;
    }
}

TEST_F(HomozygosityTutorialTest, ScreensShowTheirTextsAndPageLabels) {
    std::vector<std::string> seen;
    auto read = [&](int tag) {
        // The tag is captured by value because the parameter is gone by the time the step runs;
        // seen outlives the run and is shared by reference.
        return Look([&, tag](TForm& f) { seen.push_back(ItemOf(f, tag)->caption()); });
    };
    // One step for each window from 371 to 376. The second reads two captions, so six steps give
    // seven texts.
    Script({read(41), Look([&](TForm& f) {
                seen.push_back(ItemOf(f, 71)->caption());
                seen.push_back(ItemOf(f, 72)->caption());
            }),
            read(43), read(42), read(45), read(41)});
    Run();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "If the two alleles in a genotype are IDENTICAL BY DESCENT, the genotype "
                        "will be HOMOZYGOUS (assumes no mutation).",
                        "Genotype", "Frequency",
                        "If you would prefer to have the table made up for you, click the button "
                        "below.",
                        "Notice that a small amount of algebraic simplification is needed:",
                        " Raising or lowering depends on the amount of inbreeding",
                        "Deleterious recessives"}));
}

// ---- screen 3: the table ----

TEST_F(HomozygosityTutorialTest, CorrectTableShowsTheVerdictAndFreezesTheTerms) {
    // The two hits pass windows 371 and 372, so the look runs on the table screen.
    Script({Hit(1000), Hit(1000), Look([&](TForm& f) {
                EXPECT_FALSE(Visible(f, 1000));
                // Term t belongs in slot t. The verdict falls with the eighth drop, inside the
                // last call of this loop.
                for (int t = 1; t <= 8; ++t) DragToSlot(f, t, t);
                EXPECT_EQ(SharedData.Tutorials.TableSolved, 1);
                EXPECT_EQ(ItemOf(f, 90)->caption(), "Table is correct");
                EXPECT_TRUE(Visible(f, 90) && Visible(f, 91) && !Visible(f, 92));
                EXPECT_TRUE(Visible(f, 1000));
                EXPECT_FALSE(Visible(f, 970));
                for (int k = 1; k <= 8; ++k) EXPECT_FALSE(Visible(f, 50 + k)) << k;
                // The term sits centred in its slot.
                const QPoint slot = Centre(f, 53), term = Centre(f, 63);
                // One pixel of tolerance is needed because halving an odd width or height drops
                // the remainder.
                EXPECT_LE(std::abs(slot.x() - term.x()), 1);
                EXPECT_LE(std::abs(slot.y() - term.y()), 1);
                // A finished table no longer moves.
                const QPoint before = TopLeft(f, 61);
                // The target lies in the tray, which would accept a term from an unsolved table,
                // so only the freeze can hold the term in place.
                DragTerm(f, 1, QPoint(300, 330));
                EXPECT_EQ(TopLeft(f, 61), before);
                EXPECT_EQ(SharedData.Tutorials.TableSlots[1], 1);
            })});
    Run();
}

TEST_F(HomozygosityTutorialTest, WrongFullTableIsOpenedAgainThroughTheTray) {
    Script({Hit(1000), Hit(1000), Look([&](TForm& f) {
                // The leading 0 is a filler, as terms count from 1. Term 2 goes to slot 6 and term
                // 6 to slot 2.
                const int into[] = {0, 1, 6, 3, 4, 5, 2, 7, 8};  // terms 2 and 6 swapped
                for (int t = 1; t <= 8; ++t) DragToSlot(f, t, into[t]);
                EXPECT_EQ(SharedData.Tutorials.TableSolved, 0);
                EXPECT_EQ(ItemOf(f, 90)->caption(), "Table is incorrect");
                EXPECT_TRUE(Visible(f, 90) && Visible(f, 92) && !Visible(f, 91));
                EXPECT_FALSE(Visible(f, 1000));

                // A full table refuses another term on an occupied slot.
                const QPoint before = TopLeft(f, 62);
                // Slot 2 holds term 6, so term 2 has to return to its place in slot 6.
                DragToSlot(f, 2, 2);
                EXPECT_EQ(TopLeft(f, 62), before);

                // Back to the tray at the drop place: the slot and the table open again.
                DragTerm(f, 2, QPoint(400, 340));
                // Term 2 came from slot 6, so that is the entry to be cleared, along with the
                // term's own.
                EXPECT_EQ(SharedData.Tutorials.TableSlots[6], 0);
                EXPECT_EQ(SharedData.Tutorials.TableTermSlot[2], 0);
                EXPECT_TRUE(Visible(f, 56));
                EXPECT_FALSE(Visible(f, 90) || Visible(f, 91) || Visible(f, 92));
                TControl* term = ItemOf(f, 62);
                // The term was gripped at its centre, so its corner lands half its size up and
                // left of the drop point. The grip comes from the first pointer read and not from
                // the 1, 1 passed to the handler.
                EXPECT_EQ(TopLeft(f, 62),
                          QPoint(400 - term->width() / 2, 340 - term->height() / 2));

                // Slot to slot: the old slot is freed and shown again.
                DragToSlot(f, 6, 6);
                // Term 6 could move only because slot 6 had been emptied first. Two swapped terms
                // always need a free place for one of them, since an occupied slot never trades.
                EXPECT_EQ(SharedData.Tutorials.TableSlots[2], 0);
                EXPECT_TRUE(Visible(f, 52));
                DragToSlot(f, 2, 2);
                EXPECT_EQ(ItemOf(f, 90)->caption(), "Table is correct");
            })});
    Run();
}

TEST_F(HomozygosityTutorialTest, DropOutsideTableAndTrayLeavesTheTermWhereItWas) {
    Script({Hit(1000), Hit(1000), Look([&](TForm& f) {
                const QPoint before = TopLeft(f, 65);
                DragTerm(f, 5, QPoint(60, 150));
                // The term was in no slot, so its starting place is the one it has to return to.
                EXPECT_EQ(TopLeft(f, 65), before);
                EXPECT_EQ(SharedData.Tutorials.TableTermSlot[5], 0);
            })});
    Run();
}

TEST_F(HomozygosityTutorialTest, MadeUpTableComesBackEmptyFromScreenTwo) {
    // Filled on the first visit and compared on the second, so it is declared outside both steps.
    std::vector<QPoint> firstPlaces;
    Script({Hit(1000), Hit(1000),
            Look(
                [&](TForm& f) {
                    for (int t = 1; t <= 8; ++t) firstPlaces.push_back(TopLeft(f, 60 + t));
                    // One term is put into a wrong slot first, so the made-up table must also move
                    // a term that has already been placed.
                    DragToSlot(f, 3, 7);
                    // Calling the handler directly leaves the modal run open, and the same step
                    // can go on checking.
                    ItemOf(f, 970)->onClick(ItemOf(f, 970));
                    EXPECT_EQ(SharedData.Tutorials.TableSolved, 1);
                    EXPECT_TRUE(Visible(f, 1000));
                    EXPECT_FALSE(Visible(f, 970));
                    for (int k = 1; k <= 8; ++k) {
                        EXPECT_FALSE(Visible(f, 50 + k));
                        const QPoint slot = Centre(f, 50 + k), term = Centre(f, 60 + k);
                        EXPECT_LE(std::abs(slot.x() - term.x()), 1) << k;
                        EXPECT_LE(std::abs(slot.y() - term.y()), 1) << k;
                    }
                },
                980),
            Hit(1000), Look([&](TForm& f) {
                // Going back to screen 2 and forward again opens a fresh table: the solved flag,
                // both maps and the places of the terms from the first visit must all be reset.
                EXPECT_EQ(SharedData.Tutorials.TableSolved, 0);
                for (int k = 1; k <= 8; ++k) {
                    EXPECT_EQ(SharedData.Tutorials.TableSlots[k], 0);
                    EXPECT_EQ(SharedData.Tutorials.TableTermSlot[k], 0);
                    EXPECT_EQ(TopLeft(f, 60 + k), firstPlaces[k - 1]);
                    EXPECT_TRUE(Visible(f, 50 + k));
                }
                EXPECT_FALSE(Visible(f, 1000));
            })});
    Run();
}

TEST_F(HomozygosityTutorialTest, FinishedTableOnTheWayBackDoesNotMove) {
    // Screen 3 left unfinished through the close box; back from screen 4 gives window 383.
    Script({Hit(1000), Hit(1000), Hit(990), Hit(980),
            Look(
                [&](TForm& f) {
                    EXPECT_EQ(f.tag(), 383);
                    EXPECT_FALSE(Visible(f, 970));
                    EXPECT_TRUE(Visible(f, 1000));
                    const QPoint before = TopLeft(f, 61);
                    TControl* term = ItemOf(f, 61);
                    // The handler may be unset in this window, so it is tested before the call.
                    // DragTerm would call it unchecked.
                    if (term->onMouseDown) term->onMouseDown(term, MouseButton::Left, 1, 1);
                    EXPECT_EQ(TopLeft(f, 61), before);
                },
                990)});
    Run();
}

// ---- screen 5: the answer ----

TEST_F(HomozygosityTutorialTest, OneAnswerAVisitWithTickOrCrossAndArrow) {
    // The returned step runs later, so the radio tag is copied into it. The button is checked
    // before its handler is called, so a handler that looks at the state finds the new choice.
    auto choose = [&](int radio) {
        return [this, radio](TForm& f) {
            auto* button = qobject_cast<TRadioButton*>(ItemOf(f, radio));
            button->setChecked(true);
            button->onClick(button);
        };
    };
    Script({Hit(1000), Hit(1000), Hit(1000), Hit(1000),
            Look(
                [&, choose](TForm& f) {
                    // Next stays hidden until an answer has been given, right or wrong.
                    EXPECT_FALSE(Visible(f, 1000));
                    choose(45)(f);
                    EXPECT_TRUE(Visible(f, 92) && Visible(f, 93) && Visible(f, 94));
                    EXPECT_EQ(ItemOf(f, 93)->caption(),
                              "Inbreeding always leads to MORE homozygotes");
                    EXPECT_FALSE(Visible(f, 90) || Visible(f, 91));
                    // The first answer locks all three choices; only leaving the screen and coming
                    // back opens them again.
                    for (int tag = 43; tag <= 45; ++tag) EXPECT_FALSE(ItemOf(f, tag)->enabled());
                    EXPECT_TRUE(Visible(f, 1000));
                },
                980),
            Hit(1000),
            Look(
                [&, choose](TForm& f) {
                    // This is a second visit, reached through screen 4, so neither the lock nor
                    // the marks of the first answer may remain.
                    for (int tag = 43; tag <= 45; ++tag) EXPECT_TRUE(ItemOf(f, tag)->enabled());
                    EXPECT_FALSE(Visible(f, 92) || Visible(f, 1000));
                    choose(44)(f);
                    EXPECT_TRUE(Visible(f, 90) && Visible(f, 91));
                    EXPECT_EQ(ItemOf(f, 90)->caption(), "Good!");
                    EXPECT_FALSE(Visible(f, 92) || Visible(f, 93) || Visible(f, 94));
                },
                990)});
    Run();
}

// ---- screen 6: the chart ----

class RecessiveChartScreenTest : public HomozygosityTutorialTest {
  protected:
    // Types the frequency and presses "Try frequency"; the run must go on.
    void Try(TForm& f, const std::string& text) {
        qobject_cast<TEdit*>(ItemOf(f, 60))->setText(text);
        qobject_cast<TButton*>(ItemOf(f, 950))->click();
        EXPECT_EQ(f.modalResult(), 0);
    }
    static QImage Chart(TForm& f) { return qobject_cast<TImage*>(ItemOf(f, 70))->picture(); }
    // Height of the bar standing at picture column x: coloured rows up from the bottom.
    static int BarHeight(const QImage& chart, int x) {
        int rows = 0;
        // Counting stops at the first pure white pixel. A bar has to stand on the bottom row to be
        // counted, and an empty column gives 0.
        for (int y = chart.height() - 1; y >= 0 && chart.pixel(x, y) != qRgb(255, 255, 255); --y)
            ++rows;
        return rows;
    }
    void OnChart(std::function<void(TForm&)> look) {
        // Five hits lead through windows 371 to 375; the close box on 376 then ends the tutorial.
        Script({Hit(1000), Hit(1000), Hit(1000), Hit(1000), Hit(1000), Look(look, 990)});
        Run();
    }
};

TEST_F(RecessiveChartScreenTest, BarsAndLabelsFollowTheFrequency) {
    struct Case {
        const char* text;
        int general, cousin;
        const char* cousinLabel;
    };
    // The cousin label is cut to the decimals in use: 0.015625 shows as 0.0156 with four,
    // 0.0000634375 as 0.000063 with six.
    const Case cases[] = {
        {"0.01", 64, 100, "0.0156"}, {"0.25", 67, 71, "0.2656"},
        {"1", 67, 67, "1.0000"},     {"0.000001", 2, 100, "0.000063"},
        {"0", 0, 0, "0.000000"},     {"abc", 0, 0, "0.000000"},  // not a number reads as 0
    };
    OnChart([&](TForm& f) {
        EXPECT_EQ(qobject_cast<TEdit*>(ItemOf(f, 60))->text(), "0.01");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            Try(f, c.text);
            const QImage chart = Chart(f);
            // Columns 40 from the left and 40 from the right run through the middle of the bars,
            // which are 40 wide and stand 20 in from each side.
            EXPECT_EQ(BarHeight(chart, 40), c.general);
            EXPECT_EQ(BarHeight(chart, chart.width() - 40), c.cousin);
            EXPECT_EQ(ToolboxGlobals.TheText, c.cousinLabel);
            // The pixel is taken one row above the lowest. A bar of two rows shows no red there,
            // so red is expected only from higher bars.
            EXPECT_EQ(chart.pixel(40, chart.height() - 2) == qRgb(255, 0, 0), c.general > 2);
        }
    });
}

// Only a frequency from 0 to 1 is drawn; below 0 (an empty entry reads as one) or above 1 the
// chart stays as it was.
TEST_F(RecessiveChartScreenTest, FrequencyBelowZeroOrAboveOneLeavesTheChartAsItWas) {
    struct Case {
        const char* text;
        bool drawn;
    };
    // The last case is drawn, which proves that the comparison can tell two charts apart.
    const Case cases[] = {{"-0.5", false}, {"", false}, {"1.5", false}, {"2", false}, {"1", true}};
    OnChart([&](TForm& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // Every case starts from the same chart, with bars 64 and 100 high, so a refused entry
            // is compared with a known picture and not with the previous case's.
            Try(f, "0.01");
            const QImage before = Chart(f);
            Try(f, c.text);
            EXPECT_EQ(Chart(f) != before, c.drawn);
        }
    });
}

TEST_F(RecessiveChartScreenTest, EnterTriesTheFrequencyAndBoldTextDoesNotLeakIntoLabels) {
    // Bold is set before the tutorial starts and must still be the current style when it has
    // ended.
    TextFace(styleBold);
    OnChart([&](TForm& f) {
        qobject_cast<TEdit*>(ItemOf(f, 60))->setText("0.25");
        f.show();  // as in the modal run, which the responder stands in for
        SendKey(f, KeyCode::Enter);
        EXPECT_EQ(f.modalResult(), 0);
        // The entry starts at 0.01, whose bar is 64 high, so 67 shows that Enter tried the new
        // value.
        EXPECT_EQ(BarHeight(Chart(f), 40), 67);
    });
    EXPECT_EQ(CurrentTextStyle, TextStyle::Bold);
}

}  // namespace
}  // namespace tvl::test
