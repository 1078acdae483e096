// The tutorial on measuring gene sharing, run through its windows with scripted presses.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/main_window.h"
#include "classlib/form_widgets.h"
#include "forms/sharing_tutorial_windows.h"
#include "pedigree/pedigree_procedures.h"
#include "pedigree/stored_pedigrees.h"
#include "tests/tutorials/sharing_tutorial_fixture.h"
#include "toolbox/toolbox_ops.h"
#include "tutorials/sharing_views.h"

namespace tvl::test {
namespace {

// Presses from the start to each page: More detail, Next, See examples, Next, Next, Next.
const std::vector<int> kToPage[] = {{},
                                    {960},
                                    {960, 1000},
                                    {960, 1000, 960},
                                    {960, 1000, 960, 1000},
                                    {960, 1000, 960, 1000, 1000},
                                    {960, 1000, 960, 1000, 1000, 1000}};

// A step without a look just presses. kToPage[n] holds n presses, so a step appended after
// Presses(kToPage[n]) runs on page n: after {960, 1000}, for example, the next step meets page 2.
std::vector<Step> Presses(const std::vector<int>& tags) {
    std::vector<Step> script;
    for (int tag : tags) script.push_back({tag, nullptr});
    return script;
}

// ---- running the views ----

TEST_F(SharingTutorialTest, OkOnTheOverviewEndsAtOnceAndChangesNoChoice) {
    // Page 4 and a ticked choice differ from what a reset would leave, so finding them again below
    // shows that the overview and its OK wrote neither.
    SharedData.Tutorials.TutorialPage = 4;
    SharedData.Study.UseCoancestry = 1;
    Press({990});
    ChooseMenu(164);
    EXPECT_EQ(windowsRun, std::vector<int>{401});
    EXPECT_EQ(SharedData.Tutorials.TutorialSeen, 1);
    EXPECT_EQ(SharedData.Tutorials.TutorialPage, 4);
    EXPECT_EQ(SharedData.Study.UseCoancestry, 1);
    EXPECT_EQ(FindWindow(401), nullptr);
    EXPECT_TRUE(pressNotVisible.empty());
}

// What each view shows: its title, its buttons with their captions and its number.
struct ViewLook {
    int page;
    std::string title;
    // Keyed by Tag; a button of the row that is missing here must be hidden on the view.
    std::map<int, std::string> buttons;
    std::string number;  // empty: no number shown
};

TEST_F(SharingTutorialTest, EveryViewShowsItsTitleButtonsAndNumber) {
    // The entries stand in the order in which the walk reaches the views, since one step is made
    // from each. The steps hold references into this array, so it must outlive ChooseMenu, which
    // runs them.
    const ViewLook looks[] = {
        {0, "Measuring gene sharing - two coefficients", {{960, "More detail"}, {990, "OK"}}, ""},
        {1, "Measuring gene sharing - two coefficients", {{970, "Cancel"}, {1000, "Next"}}, "1"},
        {2,
         "More on the coefficient of coancestry",
         {{970, "Back"}, {990, "OK"}, {960, "See examples"}},
         "2"},
        {3, "Calculating coefficients (A)", {{970, "Back"}, {980, "Cancel"}, {1000, "Next"}}, "3"},
        {4, "Calculating coefficients (B)", {{970, "Back"}, {980, "Cancel"}, {1000, "Next"}}, "4"},
        {5, "Calculating coefficients (C)", {{970, "Back"}, {980, "Cancel"}, {1000, "Next"}}, "5"},
        {6, "Calculating coefficients (summary)", {{970, "Back"}, {980, "OK"}}, "6"},
    };
    std::vector<Step> script;
    for (const ViewLook& look : looks) {
        script.push_back({0, [&look](TForm& form) {
                              SCOPED_TRACE(look.page);
                              EXPECT_EQ(Caption(form, 41), look.title);
                              for (int tag : {960, 970, 980, 990, 1000}) {
                                  const bool wanted = look.buttons.count(tag) > 0;
                                  EXPECT_EQ(Visible(form, tag), wanted) << tag;
                                  if (wanted) {
                                      EXPECT_EQ(Caption(form, tag), look.buttons.at(tag));
                                  }
                              }
                              EXPECT_EQ(Visible(form, 71), !look.number.empty());
                              EXPECT_EQ(Visible(form, 72), !look.number.empty());
                              if (!look.number.empty()) {
                                  EXPECT_EQ(Caption(form, 71), look.number);
                                  EXPECT_EQ(Caption(form, 72), "/ 6");
                              }
                              // The view's own list plus its buttons must equal what is visible,
                              // so an item left over from the view before fails the test just as a
                              // missing one does.
                              std::set<int> wanted(SharingViewOf(look.page).shown.begin(),
                                                   SharingViewOf(look.page).shown.end());
                              for (const auto& [tag, caption] : look.buttons) wanted.insert(tag);
                              EXPECT_EQ(VisibleTags(form), wanted);
                          }});
        // Replaces the 0 given above by the button that leads on: 960 on pages 0 and 2, otherwise
        // 1000. Page 6 has no Next, so its step is set to 980 after the loop.
        script.back().press = look.page == 2 ? 960 : look.page == 0 ? 960 : 1000;
    }
    script.back().press = 980;
    Script(script);
    ChooseMenu(164);
    EXPECT_EQ(windowsRun.size(), 7u);
    EXPECT_TRUE(pressNotVisible.empty());
    EXPECT_EQ(SharedData.Tutorials.TutorialPage, 6);
}

// In every view the texts and pictures end well above the row of buttons.
TEST_F(SharingTutorialTest, EveryViewLeavesRoomAboveItsButtons) {
    constexpr int kRoom = 8;
    // The buttons and the page number beside them.
    const std::set<int> row = {960, 970, 980, 990, 1000, 71, 72};
    std::vector<Step> script;
    for (int page = 0; page <= 6; ++page) {
        // The arithmetic picks the button that leads on: 1000 - 40 = 960 on pages 0 and 2, plain
        // 1000 on pages 1, 3, 4 and 5. The page is captured by value because the looks run after
        // the loop has ended.
        script.push_back(
            {page == 6 ? 980 : 1000 - 40 * (page == 0 || page == 2), [page, &row](TForm& form) {
                 int rowTop = form.clientHeight(), lowest = 0, lowestTag = 0;
                 for (int tag : VisibleTags(form)) {
                     const TControl* c = Find(form, tag);
                     if (row.count(tag)) rowTop = std::min(rowTop, c->top());
                     if (!row.count(tag) && c->top() + c->height() > lowest) {
                         lowest = c->top() + c->height();
                         lowestTag = tag;
                     }
                 }
                 EXPECT_LE(lowest + kRoom, rowTop) << "page " << page << ", item " << lowestTag;
             }});
    }
    Script(script);
    ChooseMenu(164);
    EXPECT_EQ(windowsRun.size(), 7u);
}

TEST_F(SharingTutorialTest, PageTwoShowsTheChoiceAndKeepsItHoweverItEnds) {
    // The box must open as useBefore says, is then set to tick, and the press that leaves the page
    // must store useAfter. The first two cases change the state, one in each direction; the last
    // leaves a ticked box alone and ends with OK.
    struct Case {
        int useBefore;
        bool tick;
        int press;
        int useAfter;
    };
    // Back, close box and See examples all keep the box's state.
    for (const Case& c : {Case{0, true, 970, 1}, Case{1, false, kCloseBox, 0},
                          Case{0, true, 960, 1}, Case{1, true, 990, 1}}) {
        SharedData.Study.UseCoancestry = static_cast<byte>(c.useBefore);
        std::vector<Step> script = Presses(kToPage[2]);
        script.push_back({c.press, [&c](TForm& form) {
                              EXPECT_EQ(Caption(form, 71), "2");
                              ASSERT_NE(Box(form), nullptr);
                              EXPECT_TRUE(Box(form)->visible());
                              EXPECT_EQ(Box(form)->checked(), c.useBefore == 1);
                              Box(form)->setChecked(c.tick);
                          }});
        Script(script);
        ChooseMenu(164);
        EXPECT_EQ(SharedData.Study.UseCoancestry, c.useAfter) << c.press;
        EXPECT_TRUE(pressNotVisible.empty());
    }
}

TEST_F(SharingTutorialTest, BackFromPageTwoReturnsToTheOverviewInTheSameWindow) {
    // Filled by the look of the first step and compared in the last one, both during ChooseMenu;
    // captured by reference so that the later look sees what the earlier one stored.
    TForm* first = nullptr;
    std::vector<Step> script = Presses(kToPage[2]);
    script.front().look = [&first](TForm& form) { first = &form; };
    script.push_back({970, nullptr});
    script.push_back({990, [&first](TForm& form) {
                          EXPECT_EQ(&form, first);
                          EXPECT_FALSE(Visible(form, 71));
                          EXPECT_TRUE(Visible(form, 86));
                      }});
    Script(script);
    ChooseMenu(164);
    EXPECT_EQ(windowsRun.size(), 4u);
    // Going back to the overview leaves the page recorded before it.
    EXPECT_EQ(SharedData.Tutorials.TutorialPage, 2);
}

// ---- the case diagram ----

int DesignLeft(int tag) {
    // Reads the window's definition, not a live form, so the result is the place before any view
    // has moved the item. A Tag that is not defined gives -1.
    for (const auto& control : W401Definition().controls)
        if (control.tag == tag) return control.left;
    return -1;
}

// Column 2 moves as a whole: its title and its coancestry denominator keep their distance.
TEST_F(SharingTutorialTest, ColumnTwoStandsAtItsPlaceWhicheverWayThePageIsReached) {
    const int design = DesignLeft(kColumnTwoFirst);
    const int denominatorOffset = DesignLeft(229) - design;
    const std::vector<std::vector<int>> routes = {
        {1000, 970},                        // 3, 4, 3
        {1000, 1000, 970, 970},             // 3, 4, 5, 4, 3
        {1000, 1000, 1000, 970, 970, 970},  // 3 .. 6, then back to 3
    };
    for (const auto& route : routes) {
        std::vector<int> presses = kToPage[3];
        presses.insert(presses.end(), route.begin(), route.end());
        std::vector<Step> script = Presses(presses);
        int page = 3;
        // The steps before this index lead to page 3. From here page follows the presses: 1000
        // adds one, 970 takes one off. The route {1000, 970} is looked at on pages 3 and 4, and
        // the closing step meets page 3 again.
        for (std::size_t i = kToPage[3].size(); i < script.size(); ++i) {
            const int shown = page;
            script[i].look = [=](TForm& form) {
                if (shown > 5) return;
                // The column stands at its design place on page 3 and at that place less
                // kColumnShift on pages 4 and 5, so a shift applied twice or not undone shows up
                // here.
                const int wanted = shown == 3 ? design : design - kColumnShift;
                EXPECT_EQ(Find(form, kColumnTwoFirst)->left(), wanted) << "page " << shown;
                EXPECT_EQ(Find(form, 229)->left(), wanted + denominatorOffset) << "page " << shown;
                EXPECT_TRUE(Visible(form, 249) && Visible(form, 250)) << "page " << shown;
            };
            page += script[i].press == 1000 ? 1 : -1;
        }
        script.push_back({980, [design](TForm& form) {
                              EXPECT_EQ(Find(form, kColumnTwoFirst)->left(), design);
                          }});
        Script(script);
        ChooseMenu(164);
        EXPECT_TRUE(pressNotVisible.empty());
    }
}

// A genotype as the two allele numbers of an individual.
using Genotype = std::pair<int, int>;

// The probability that one allele drawn from each is the same allele, as shown: "0", "1/4"...
std::string Coancestry(Genotype a, Genotype b) {
    // Counts the equal pairs among the four ways to draw one allele from each. A1A1 with A1A2 has
    // two, which is 2/4 and reads "1/2"; A1A2 with A1A3 has one, "1/4".
    int same = 0;
    for (int x : {a.first, a.second})
        for (int y : {b.first, b.second}) same += x == y;
    switch (same) {
        case 0:
            return "0";
        case 1:
            return "1/4";
        case 2:
            return "1/2";
        case 3:
            return "3/4";
        default:
            return "1";
    }
}

// The fraction of identical alleles: 0 when none is shared; otherwise twice the coancestry when
// neither is inbred, the same when both are, and not clear ("?") when only one is.
std::string Relationship(Genotype a, Genotype b) {
    const bool inbredA = a.first == a.second, inbredB = b.first == b.second;
    const std::string c = Coancestry(a, b);
    // This comes before the test for inbreeding, so A1A1 with A2A3 gives "0" and not "?", although
    // just one of them is inbred.
    if (c == "0") return c;
    if (inbredA != inbredB) return "?";
    if (inbredA) return c;
    // Two genotypes of unlike alleles match in at most two of the four pairs, as A1A2 with A1A2
    // does, so a coancestry above 1/2 does not get here; at() would throw for one.
    const std::map<std::string, std::string> doubled = {{"0", "0"}, {"1/4", "1/2"}, {"1/2", "1"}};
    return doubled.at(c);
}

struct Band {
    int centreX, centreY;
};

Band CentreOf(const TControl& c) {
    return {c.left() + c.width() / 2, c.top() + c.height() / 2};
}

// The visible labels of a column in the row of a row head, left to right or top to bottom.
std::vector<TControl*> Cell(TForm& form, int columnCentre, int rowHead, int rowReach) {
    const int rowCentre = CentreOf(*Find(form, rowHead)).centreY;
    std::vector<TControl*> cell;
    for (int i = 0; i < form.componentCount(); ++i) {
        auto* label = qobject_cast<Tlabelp*>(form.component(i));
        if (!label || !label->visible() || label->tag() < 201 || label->tag() > 252) continue;
        const Band at = CentreOf(*label);
        // A label belongs to the cell when its centre lies within 25 of the column's and within
        // rowReach of the row head's. Nothing is sorted here: labels come in component order, and
        // GenotypeIn sorts them by left edge, ValueIn by top.
        if (std::abs(at.centreX - columnCentre) <= 25 &&
            std::abs(at.centreY - rowCentre) <= rowReach)
            cell.push_back(label);
    }
    return cell;
}

Genotype GenotypeIn(TForm& form, int columnCentre, int rowHead) {
    // A genotype is written with four labels, "A", number, "A", number, so both counts are checked
    // below: two numbers among four labels.
    std::vector<TControl*> cell = Cell(form, columnCentre, rowHead, 10);
    std::vector<TControl*> digits;
    for (TControl* c : cell)
        if (c->caption() != "A") digits.push_back(c);
    std::sort(digits.begin(), digits.end(), [](auto* a, auto* b) { return a->left() < b->left(); });
    EXPECT_EQ(digits.size(), 2u);
    EXPECT_EQ(cell.size(), 4u);
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // above and this return keeps digits[0] and digits[1] within bounds.
    if (digits.size() != 2) return {0, 0};
    return {std::stoi(digits[0]->caption()), std::stoi(digits[1]->caption())};
}

std::string ValueIn(TForm& form, int columnCentre, int rowHead) {
    // The reach is 16 instead of the 10 used for genotypes, to take in a numerator above and a
    // denominator below the middle of the row.
    std::vector<TControl*> cell = Cell(form, columnCentre, rowHead, 16);
    std::sort(cell.begin(), cell.end(), [](auto* a, auto* b) { return a->top() < b->top(); });
    // One label is a whole value such as "0", "1" or "?"; two, sorted from top to bottom, give
    // "1/4" from "1" and "4".
    if (cell.size() == 1) return cell[0]->caption();
    if (cell.size() == 2) return cell[0]->caption() + "/" + cell[1]->caption();
    // No coefficient is written like this, so the comparison in the caller fails and its message
    // tells how many labels were found.
    return "(" + std::to_string(cell.size()) + " labels)";
}

// What the student reads in each column: the genotypes and the two coefficients.
void ExpectCoefficientsFollowFromGenotypes(TForm& form, int page, std::size_t columns) {
    // Column centres are taken from the visible titles on the form itself, so the reading follows
    // column 2 when it moves and skips a column that is hidden.
    std::vector<int> centres;
    for (int title : {201, 217, 233})
        if (Visible(form, title)) centres.push_back(CentreOf(*Find(form, title)).centreX);
    ASSERT_EQ(centres.size(), columns) << "page " << page;
    for (int centre : centres) {
        // 249 and 250 head the rows of the two individuals, 253 and 254 those of the relationship
        // and the coancestry.
        const Genotype one = GenotypeIn(form, centre, 249);
        const Genotype two = GenotypeIn(form, centre, 250);
        SCOPED_TRACE("page " + std::to_string(page) + " A" + std::to_string(one.first) + "A" +
                     std::to_string(one.second) + " with A" + std::to_string(two.first) + "A" +
                     std::to_string(two.second));
        EXPECT_EQ(ValueIn(form, centre, 253), Relationship(one, two));
        EXPECT_EQ(ValueIn(form, centre, 254), Coancestry(one, two));
    }
}

TEST_F(SharingTutorialTest, CaseDiagramsShowTheCoefficientsOfTheirGenotypes) {
    std::vector<Step> script = Presses(kToPage[3]);
    std::vector<Genotype> firstColumns;
    // Pairs of the page met and the button pressed there: on to page 5, back to page 3, then
    // Cancel, so pages 3 and 4 are read in both directions.
    const std::pair<int, int> route[] = {{3, 1000}, {4, 1000}, {5, 970}, {4, 970}, {3, 980}};
    for (auto [page, press] : route) {
        script.push_back({press, [page, &firstColumns](TForm& form) {
                              ExpectCoefficientsFollowFromGenotypes(form, page, page == 3 ? 3 : 2);
                              const int centre = CentreOf(*Find(form, 217)).centreX;
                              firstColumns.push_back(GenotypeIn(form, centre, 249));
                              EXPECT_EQ(Caption(form, 217), page == 3 ? "Case 2" : "Case 1");
                          }});
    }
    Script(script);
    ChooseMenu(164);
    // Page 4 compares A1A1 with A1A2; page 5 A1A1 with A1A1.
    ASSERT_EQ(firstColumns.size(), 5u);
    // Entries 1 and 2 come from the first visit to page 4 and the visit to page 5. The check of
    // the coefficients accepts any genotypes that agree with them, so the first individual's
    // genotype is pinned here.
    EXPECT_EQ(firstColumns[1], Genotype(1, 1));
    EXPECT_EQ(firstColumns[2], Genotype(1, 1));
}

// Enter on the views that end with OK presses OK, with the focus on it or not, as a click does.
TEST_F(SharingTutorialTest, EnterPressesOkOnTheViewsThatEndWithIt) {
    for (auto [page, ok] : {std::pair{0, 990}, {2, 990}, {6, 980}}) {
        for (int way : {0, 1, 2}) {  // a click, Enter, Enter with the focus on OK
            SCOPED_TRACE(std::to_string(page) + " way " + std::to_string(way));
            // The check below expects this run's page and, for the overview, which records none,
            // the 0 set here.
            SharedData.Tutorials.TutorialPage = 0;
            std::vector<Step> script = Presses(kToPage[page]);
            script.push_back({way == 0 ? ok : kEnterKey, [ok, way](TForm& form) {
                                  EXPECT_EQ(Caption(form, ok), "OK");
                                  if (way == 2) Find(form, ok)->widget()->setFocus();
                              }});
            Script(script);
            windowsRun.clear();
            pressNotVisible.clear();
            ChooseMenu(164);
            // One run for each press that leads to the page and one for the page itself: 1, 3 and
            // 7.
            EXPECT_EQ(windowsRun.size(), kToPage[page].size() + 1);
            EXPECT_EQ(FindWindow(401), nullptr);
            EXPECT_EQ(SharedData.Tutorials.TutorialPage, page);
            EXPECT_TRUE(steps.empty());
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(pressNotVisible.empty()) << pressNotVisible.front();
            EXPECT_TRUE(enterIgnored.empty());
            enterIgnored.clear();
            // Carries out deletions put off with deleteLater, which otherwise wait for the event
            // loop, so that windows of this round are gone before the next starts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Where Next shows beside Cancel, Enter goes on to the next page.
    std::vector<Step> script = Presses(kToPage[3]);
    script.push_back({kEnterKey, nullptr});
    script.push_back({kCloseBox, [](TForm& form) { EXPECT_EQ(Caption(form, 71), "4"); }});
    Script(script);
    ChooseMenu(164);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(enterIgnored.empty());
}

// ---- the definitions window ----

TEST_F(SharingTutorialTest, QuestionButtonsShowTheDefinitionsAndReturnToThePage) {
    // Each step is one run of a window. 92 ends the overview's run, the second step answers window
    // 402, and the third meets the overview again.
    std::vector<Step> script = {
        {92, nullptr},  // on the overview
        {1000,
         [](TForm& form) {
             EXPECT_EQ(form.tag(), 402);
             EXPECT_EQ(Caption(form, 41), "(1)  Coefficient of relationship:");
             EXPECT_EQ(Caption(form, 42), "(2)  Coefficient of coancestry:");
             for (int memo : {43, 44})
                 EXPECT_FALSE(qobject_cast<TMemo*>(Find(form, memo))->text().empty());
         }},
        {960, [](TForm& form) { EXPECT_EQ(form.tag(), 401); }},
    };
    for (int press : {1000, 960, 1000, 1000, 1000}) script.push_back({press, nullptr});
    // Page 6: tick the box, ask for the definitions, come back and leave with OK.
    script.push_back({91, [](TForm& form) { Box(form)->setChecked(true); }});
    script.push_back({kCloseBox, nullptr});  // of window 402
    script.push_back({980, [](TForm& form) {
                          EXPECT_EQ(form.tag(), 401);
                          EXPECT_EQ(Caption(form, 71), "6");
                          EXPECT_TRUE(Box(form)->checked());
                          EXPECT_TRUE(Visible(form, 91) && Visible(form, 92));
                          EXPECT_EQ(Find(form, 91)->top(), Find(form, 81)->top());
                          EXPECT_EQ(Find(form, 92)->top(), Find(form, 82)->top());
                      }});
    Script(script);
    ChooseMenu(164);
    // Overview, definitions, overview, pages 1 to 6, definitions, page 6 again: eleven runs.
    const std::vector<int> expected = {401, 402, 401, 401, 401, 401, 401, 401, 401, 402, 401};
    EXPECT_EQ(windowsRun, expected);
    EXPECT_EQ(SharedData.Study.UseCoancestry, 1);
    EXPECT_EQ(FindWindow(402), nullptr);
    EXPECT_TRUE(pressNotVisible.empty());
}

// The window opens centred over the main window and then stays where it stands, moved by the
// student or not, from view to view and across the definitions window.
TEST_F(SharingTutorialTest, TheWindowKeepsItsPlaceAcrossViewsAndDefinitions) {
    // In order: the place as opened, after the move, on the overview after the definitions, on
    // page 1 and on page 2.
    std::vector<QRect> places;
    const auto place = [&places](TForm& form) {
        places.emplace_back(form.left(), form.top(), form.width(), form.height());
    };
    Script({{92,
             [&](TForm& form) {
                 place(form);
                 form.formWidget()->move(form.left() - 40, form.top() + 30);
                 place(form);
             }},
            {1000, nullptr},  // OK of the definitions
            {960, place},
            {1000, place},
            {kCloseBox, place}});
    ChooseMenu(164);
    ASSERT_EQ(places.size(), 5u);
    const QRect over = main->formWidget()->frameGeometry();
    // Centred as a frame like the main window's will be, which the window has not yet.
    const QSize frame = over.size() - main->formWidget()->size();
    EXPECT_LE(std::abs(places[0].center().x() - over.center().x()), frame.width() / 2 + 1);
    EXPECT_LE(std::abs(places[0].center().y() - over.center().y()), frame.height() / 2 + 1);
    // Compared with places[1], the spot after the move; QRect equality covers the size as well.
    for (std::size_t k = 2; k < places.size(); ++k) EXPECT_EQ(places[k], places[1]) << k;
    EXPECT_TRUE(pressNotVisible.empty());
}

// ---- ending and starting again ----

TEST_F(SharingTutorialTest, CancelOnPageFourEndsAndTheNextStartIsFresh) {
    // On page 4 column 2 stands shifted, so a shift that outlived the cancelled run would show at
    // the start after it.
    std::vector<Step> script = Presses(kToPage[4]);
    script.push_back({980, nullptr});
    Script(script);
    ChooseMenu(164);
    EXPECT_EQ(SharedData.Tutorials.TutorialSeen, 1);
    EXPECT_EQ(SharedData.Tutorials.TutorialPage, 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const int design = DesignLeft(kColumnTwoFirst);
    Script({{990, [design](TForm& form) {
                 EXPECT_TRUE(Visible(form, 86));
                 EXPECT_FALSE(Visible(form, 71));
                 EXPECT_EQ(Find(form, kColumnTwoFirst)->left(), design);
             }}});
    windowsRun.clear();
    ChooseMenu(164);
    EXPECT_EQ(windowsRun, std::vector<int>{401});
    EXPECT_EQ(FindWindow(401), nullptr);
}

// ---- from the introduction of a gene-sharing study ----

TEST_F(SharingTutorialTest, TheIntroductionLeadsIntoTheTutorialOnceOnly) {
    LoadStoredPedigree(1);
    AnalysePedigree();
    SharedData.App.SimulationMode = 0;
    SetModeMenus();
    // 744 in window 400 ends the introduction and opens the tutorial, whose overview the second
    // step leaves with OK.
    Script({{744,
             [](TForm& form) {
                 EXPECT_EQ(form.tag(), 400);
                 EXPECT_EQ(Caption(form, 744), "Measuring gene sharing");
             }},
            {990, nullptr}});
    Command(910, 753);
    // Two is a lower bound, which leaves room for windows run after the tutorial; ASSERT also
    // guards the two indices below.
    ASSERT_GE(windowsRun.size(), 2u);
    EXPECT_EQ(windowsRun[0], 400);
    EXPECT_EQ(windowsRun[1], 401);
    EXPECT_EQ(SharedData.Tutorials.TutorialSeen, 1);
    EXPECT_EQ(SharedData.Study.IntroShownCount, 1);
    Command(910, 753);  // the same button finishes the study

    windowsRun.clear();
    // Starts the study a second time. Just the runs of window 400 are counted, so other windows
    // may still open.
    Command(910, 753);
    EXPECT_EQ(std::count(windowsRun.begin(), windowsRun.end(), 400), 0);
}

// ---- the buttons of windows 400 and 401 end the run with their own Tag ----

TEST_F(SharingTutorialTest, DialogButtonsGiveTheirTag) {
    for (auto [window, tag] : {std::pair{400, 744},
                               {401, 91},
                               {401, 92},
                               {401, 960},
                               {401, 970},
                               {401, 980},
                               {401, 990}}) {
        ToolboxCall(tbOpenWindow, -window, 0);
        // No view of window 401 shows the whole set of its buttons, so the one to be pressed is
        // made visible first.
        ToolboxCall(tbShowItem, window, 0, 0, tag);
        Press({tag});
        ToolboxCall(tbModalDialog, window);
        EXPECT_EQ(ToolboxGlobals.ItemHit, tag) << window;
        // Window 401 comes six times in the table, so each round disposes of its window before the
        // next opens it again.
        ToolboxCall(tbDisposeWindow, window);
    }
}

}  // namespace
}  // namespace tvl::test
