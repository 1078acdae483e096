// The shortest replays of what the random-input run found, each run through the same real
// input path with the same checks after every action.
#include "classlib/form.h"
#include "robust_fixture.h"

namespace tvl::robust {
namespace {

using Action = RandomUser::ScriptedAction;
using ReplayRegression = RobustTest;

// Start-up in simulation mode with the first stored pedigree; its help window is closed.
std::vector<Action> StartInSimulation() {
    return {
        [](RandomUser& u) { return u.click(240, 1000); },
        [](RandomUser& u) { return u.click(205, 1000); },
        [](RandomUser& u) { return u.clickListEntry(300, 49, 0); },
        [](RandomUser& u) { return u.click(300, 1000); },
        [](RandomUser& u) { return u.click(310, 1000); },
    };
}

// Start-up in calculation mode with the first stored pedigree.
std::vector<Action> StartInCalculation() {
    return {
        [](RandomUser& u) { return u.click(240, 1000); },
        [](RandomUser& u) { return u.click(205, 950); },
        [](RandomUser& u) { return u.clickListEntry(300, 50, 0); },
        [](RandomUser& u) { return u.click(300, 1000); },
    };
}

// Looks at the program between two actions.
Action Look(std::function<void()> look) {
    return [look](RandomUser&) {
        look();
        return RandomUser::Plan{"look", {}};
    };
}

std::vector<Action> Then(std::vector<Action> first, std::vector<Action> more) {
    for (Action& action : more) first.push_back(std::move(action));
    return first;
}

// The tutorial's window is released when the tutorial ends, and the program no longer
// takes it for open.
TEST_F(ReplayRegression, TutorialCancelledFromItsFirstPage) {
    Run(1, 100, false,
        Then(
            StartInSimulation(),
            {
                [](RandomUser& u) { return u.chooseMenu("Information", "Measuring gene sharing"); },
                [](RandomUser& u) { return u.click(401, 990); },
            }));
    EXPECT_EQ(figures.actions, 7);
}

// The tool palette and the study bar have no close box: the window manager's close leaves them
// in place, so the student keeps the tools and the study's buttons.
TEST_F(ReplayRegression, CloseOfToolPaletteAndStudyBar) {
    Run(1, 100, false,
        Then(StartInCalculation(), {
                                       [](RandomUser& u) { return u.click(753, 930); },
                                       [](RandomUser& u) { return u.closeBox(211); },
                                   }));
    EXPECT_EQ(figures.actions, 6);
    Run(1, 100, false,
        Then(StartInCalculation(), {
                                       [](RandomUser& u) { return u.click(753, 920); },
                                       [](RandomUser& u) { return u.closeBox(210); },
                                       Look([] {
                                           TForm* bar = TApplication::instance().findForm(210);
                                           EXPECT_TRUE(bar && bar->visible());
                                       }),
                                   }));
}

// A named pipe chosen in the open dialog is refused at once; it used to keep the program
// waiting in the open call until something wrote to the pipe.
TEST_F(ReplayRegression, NamedPipeChosenAsPedigreeFile) {
    Run(1, 100, false,
        {
            [](RandomUser& u) { return u.click(240, 1000); },
            [](RandomUser& u) { return u.click(205, 1000); },
            [](RandomUser& u) { return u.clickListEntry(300, 49, 5); },
            [](RandomUser& u) { return u.click(300, 1000); },
        },
        {"pipe.tvp"});
    EXPECT_EQ(figures.messages, 1);
}

// A lone founder given its genotypes in simulation mode shows the study buttons; back in
// calculation mode a pedigree of one individual cannot be studied, and the buttons go.
TEST_F(ReplayRegression, StudyButtonsAfterASimulationOfOneIndividual) {
    Run(1, 100, false,
        {
            [](RandomUser& u) { return u.click(240, 1000); },
            [](RandomUser& u) { return u.click(205, 950); },
            [](RandomUser& u) { return u.clickListEntry(300, 50, 4); },
            [](RandomUser& u) { return u.click(300, 1000); },
            [](RandomUser& u) { return u.click(314, 1000); },
            [](RandomUser& u) { return u.clickAt(753, QPoint(600, 400)); },
            [](RandomUser& u) { return u.chooseMenu("Edit", "Finish editing"); },
            [](RandomUser& u) { return u.click(300, 990); },
            [](RandomUser& u) { return u.chooseMenu("File", "Simulation"); },
            [](RandomUser& u) { return u.click(753, 321); },
            [](RandomUser& u) { return u.chooseMenu("File", "Calculation"); },
            [](RandomUser& u) { return u.click(223, 1000); },
        });
    EXPECT_EQ(figures.actions, 12);
}

}  // namespace
}  // namespace tvl::robust
