// Registration of every window definition with the window factory.
#include "forms/window_registry.h"

#include "forms/answer_windows.h"
#include "forms/dialog_windows.h"
#include "forms/editor_windows.h"
#include "forms/help_windows.h"
#include "forms/homozygosity_windows.h"
#include "forms/notice_windows.h"
#include "forms/sharing_tutorial_windows.h"
#include "forms/study_windows.h"
#include "forms/tour_windows.h"
#include "forms/w250.h"
#include "forms/w753.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

// Pairs each window id with the function that describes it. The functions are passed without being
// called, so no definition is built by these lines themselves. The entries follow the window
// numbers, 200 to 798, and each id occurs once. A new window needs its line here before code can
// open it by id, as ConfirmByText does with win::Question.
void RegisterWindowDefinitions() {
    RegisterWindow(win::About, W200Definition);
    RegisterWindow(win::TourHelp, W203Definition);
    RegisterWindow(win::PedigreeInformation, W204Definition);
    RegisterWindow(win::ModeChoice, W205Definition);
    RegisterWindow(win::StudyBar, W210Definition);
    RegisterWindow(win::ToolPalette, W211Definition);
    RegisterWindow(win::PathList, W220Definition);
    RegisterWindow(win::Question, W223Definition);
    RegisterWindow(win::UnlinkedPedigree, W225Definition);
    RegisterWindow(win::ProgramDescription, W230Definition);
    RegisterWindow(win::Welcome, W240Definition);
    RegisterWindow(win::Colours, W250Definition);
    RegisterWindow(win::RepresentingPedigrees, W260Definition);
    RegisterWindow(win::RefusedLine, W290Definition);
    RegisterWindow(win::Chooser, W300Definition);
    RegisterWindow(win::ContextHelp, W310Definition);
    RegisterWindow(win::ColourLegend, W311Definition);
    RegisterWindow(win::EditorHelp, W314Definition);
    RegisterWindow(win::EditorNote, W315Definition);
    RegisterWindow(win::TourBar, W329Definition);
    RegisterWindow(win::TourOffer, W330Definition);
    RegisterWindow(win::AnswerHelp, W332Definition);
    RegisterWindow(win::CoancestryQuestion, W335Definition);
    RegisterWindow(win::Coefficient, W340Definition);
    RegisterWindow(win::Answer, W342Definition);
    RegisterWindow(win::Formula, W350Definition);
    RegisterWindow(win::HomozygosityScreen1, W371Definition);
    RegisterWindow(win::HomozygosityScreen2, W372Definition);
    RegisterWindow(win::HomozygosityScreen3, W373Definition);
    RegisterWindow(win::HomozygosityScreen4, W374Definition);
    RegisterWindow(win::HomozygosityScreen5, W375Definition);
    RegisterWindow(win::HomozygosityScreen6, W376Definition);
    RegisterWindow(win::FinishedTable, W383Definition);
    RegisterWindow(win::Message, W399Definition);
    RegisterWindow(win::SharingIntroduction, W400Definition);
    RegisterWindow(win::SharingTutorial, W401Definition);
    RegisterWindow(win::Definitions, W402Definition);
    RegisterWindow(win::Information, W421Definition);
    // The main window is entered like the others, although CreateMainWindow builds it straight
    // from W753Definition and does not go through its id.
    RegisterWindow(win::Main, W753Definition);
    RegisterWindow(win::LargeFonts, W798Definition);
}

// main() calls this after the registration and before StartUp, so the start-up code finds the main
// window in place. main() also drops the returned pointer, so the window's lifetime must not
// depend on the caller.
TForm* CreateMainWindow() {
    // Set before the build, so that code running while the window is being built already finds the
    // id of the main window.
    ToolboxProgram.MainWindowId = win::Main;
    return BuildWindow(W753Definition());
}

}  // namespace tvl
