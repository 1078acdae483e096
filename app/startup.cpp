// Program start-up: toolbox start-up, preparation, the start-up screens and the chooser.
#include "app/startup.h"

#include <exception>
#include <string>

#include "app/command_dispatcher.h"
#include "app/information_windows.h"
#include "app/init_shared_data.h"
#include "app/pedigree_windows.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/coefficient_terms.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/random.h"
#include "toolbox/screen_info.h"
#include "toolbox/string_table.h"
#include "toolbox/text_resources.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

constexpr std::int32_t MainWindow = 753;
constexpr std::int32_t MaxUsableWidth = 1024, MaxUsableHeight = 768;
constexpr std::int32_t LargeFontsResolution = 120;

// Items of the main window.
constexpr std::int32_t DrawingArea = 850;
constexpr std::int32_t FirstSymbol = 321, LastSymbol = 360;
constexpr std::int32_t CalculationMenu = 125, SimulationMenu = 126;

// Windows of the start-up and their buttons.
constexpr std::int32_t LargeFontsNotice = 798, WelcomeWindow = 240, ModeWindow = 205,
                       BuiltInWindow = 204, ChooserWindow = 300;
constexpr std::int32_t OkButton = 1000, CancelButton = 990, BackButton = 980,
                       AboutPedigreesButton = 970, ModeButton = 950;
constexpr std::int32_t SimulationList = 49, CalculationList = 50;
constexpr std::int32_t StartupTexts = 190, ButtonCaptions = 201;

enum StartupScreen : std::int32_t { Welcome = 1, ModeChoice = 2, Chooser = 3, BuiltIn = 4 };

constexpr std::int32_t HiddenMode = 0;
constexpr std::int32_t IntegerType = 2;
constexpr std::int32_t MenuHide = -2;

void OpenHidden(std::int32_t window) {
    ToolboxCall(tbOpenWindow, window, HiddenMode);
}

// Runs a window modally and gives the item hit that ended the run.
std::int32_t RunModal(std::int32_t window) {
    ToolboxCall(tbModalDialog, window);
    return ToolboxGlobals.ItemHit;
}

void Release(std::int32_t window) {
    ToolboxCall(tbDisposeWindow, window);
}

// ---- preparation of the main window ----

// Shows the large-fonts notice centred on the screen; "&Close" ends the program.
void OfferLargeFontsNotice() {
    OpenHidden(LargeFontsNotice);
    SetItemText(LargeFontsNotice, 41, 799);
    ToolboxCall(tbGetWindowInfo, LargeFontsNotice);
    const Rect bounds = ToolboxGlobals.ItemRect;
    const std::int32_t left = (ScreenBounds.right - (bounds.right - bounds.left)) / 2;
    const std::int32_t top = (ScreenBounds.bottom - (bounds.bottom - bounds.top)) / 2;
    // Tops of 2 and 3 and lefts of 1 and 2 are placement codes; a notice larger than the
    // screen keeps its corner on it.
    ToolboxCall(tbMoveWindow, LargeFontsNotice, 0, top > 3 ? top : 4, left > 2 ? left : 3);
    const std::int32_t hit = RunModal(LargeFontsNotice);
    Release(LargeFontsNotice);
    if (hit == OkButton) ExitToShell();
}

void PlaceMainWindow() {
    const std::int32_t width = ToolboxProgram.UsableWidth, height = ToolboxProgram.UsableHeight;
    ToolboxCall(tbMoveWindow, MainWindow, 0, 0, 0);
    ToolboxCall(tbSizeWindow, MainWindow, width, height);
    ToolboxCall(tbGetItem, MainWindow, 0, 0, DrawingArea);
    ToolboxCall(tbSizeItem, 0, 0, width, height);
}

// Symbol item 320 + n stands for individual n; every one starts white and hidden.
void MakeSymbolItems() {
    for (std::int32_t tag = FirstSymbol + 1; tag <= LastSymbol; ++tag) {
        ToolboxCall(tbSetTemplateItem, MainWindow, 0, 0, FirstSymbol);
        ToolboxCall(tbCloneItem);
        ToolboxCall(tbSetItemTag, 0, tag);
    }
    for (std::int32_t tag = FirstSymbol; tag <= LastSymbol; ++tag) {
        BeginItemPicture(tag);
        EndItemPicture(tag, false);
    }
}

// ---- the chooser ----

std::int32_t VisibleList() {
    return SharedData.App.SimulationMode ? SimulationList : CalculationList;
}

// At start-up the chooser leads back and to the pedigree information; afterwards it can
// only be cancelled, and its text moves up into the place of the hidden one.
void ArrangeChooserButtons(bool afterStartup) {
    if (afterStartup) {
        ShowItem(ChooserWindow, CancelButton);
        HideItem(ChooserWindow, BackButton);
        HideItem(ChooserWindow, AboutPedigreesButton);
        HideItem(ChooserWindow, 40);
        ToolboxCall(tbGetItem, ChooserWindow, 0, 0, 41);
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, ToolboxGlobals.ItemRect.left, 30);
    } else {
        ShowItem(ChooserWindow, BackButton);
        ShowItem(ChooserWindow, AboutPedigreesButton);
        ShowItem(ChooserWindow, 40);
        HideItem(ChooserWindow, CancelButton);
    }
}

void AcceptChoice() {
    ApplicationState& app = SharedData.App;
    ToolboxCall(tbReadItemValue, ChooserWindow, 0, 0, VisibleList());
    app.PedigreeChosen = 1;
}

}  // namespace

// ---- start-up ----

void StartUp() {
    int step = 0;
    try {
        InitStringMap();
        step = 1;
        TextBuffer.clear();
        TextBuffer.reserve(kTextBufferLength + 1);
        step = 4;
        ScreenBounds = ScreenRectangle();
    } catch (const std::exception&) {
        ToolboxGlobals.TheText = "startup error  " + std::to_string(step);
        ToolboxCall(tbNoteAlert);
    }
    InitProgram();
}

bool LargeFontsSelected() {
    return ScreenLogicalResolution() == LargeFontsResolution;
}

// The calculation core reports through hooks: its consistency box and its busy cursor.
void InstallCalculationHooks() {
    SetConsistencyAlert([](const char* text) {
        ToolboxGlobals.TheText = text;
        ToolboxCall(tbNoteAlert);
    });
    SetBusyCursorHook([](bool busy) { ToolboxCall(busy ? tbSetCursor : tbInitCursor, 4); });
}

void InitProgram() {
    ToolboxProgram.UsableWidth = std::min(ScreenBounds.right, MaxUsableWidth);
    ToolboxProgram.UsableHeight = std::min(ScreenBounds.bottom, MaxUsableHeight);
    // The work buffers are fixed arrays of the shared store, zero from the start.
    ToolboxProgram.MainWindowId = MainWindow;
    for (std::int32_t button : {900, 910, 920, 930}) HideItem(MainWindow, button);
    if (LargeFontsSelected()) OfferLargeFontsNotice();
    HideItem(MainWindow, FirstSymbol);
    PlaceMainWindow();
    ToolboxCall(tbInitToolbox);
    SeedRandom(StartupSeed());
    InitSharedData();
    MakeSymbolItems();
    ToolboxCall(tbMenuItem, CalculationMenu, MenuHide);
    ToolboxCall(tbMenuItem, SimulationMenu, MenuHide);
    InstallCommandDispatcher();
    InstallCalculationHooks();
    ToolboxCall(tbShowWindow, MainWindow);
    // The window's frame is known only once it shows: size it again so that the frame too
    // stays on the usable screen.
    ToolboxCall(tbSizeWindow, MainWindow, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    RunStartupSequence();
}

void RunStartupSequence() {
    ApplicationState& app = SharedData.App;
    app.StartupState = Welcome;
    app.PedigreeChosen = 0;
    while (!app.PedigreeChosen) {
        switch (app.StartupState) {
            case Welcome:
                ShowWelcome();
                break;
            case ModeChoice:
                ShowModeChoice();
                break;
            case Chooser:
                ChoosePedigree();
                if (!app.PedigreeChosen) break;
                SetUpPedigree(false);
                // A cancelled or refused file brings the chooser back.
                if (!app.ProceedFlag) app.PedigreeChosen = 0;
                break;
            case BuiltIn:
                ShowBuiltInPedigreeInfo();
                break;
            default:
                app.StartupState = Welcome;
                break;
        }
    }
}

// ---- screens of the start-up sequence ----

void ShowWelcome() {
    OpenHidden(WelcomeWindow);
    ToolboxCall(tbSetCursor, 0);
    for (std::int32_t k = 1; k <= 3; ++k) SetItemIndString(StartupTexts, k, WelcomeWindow, 40 + k);
    ShowItem(WelcomeWindow, OkButton);
    RunModal(WelcomeWindow);
    Release(WelcomeWindow);
    SharedData.App.StartupState = ModeChoice;
}

void ShowModeChoice() {
    ApplicationState& app = SharedData.App;
    OpenHidden(ModeWindow);
    for (std::int32_t k = 1; k <= 5; ++k) SetItemIndString(StartupTexts, 5 + k, ModeWindow, 40 + k);
    SetItemIndString(StartupTexts, app.SimulationMode ? 12 : 13, ModeWindow, 47);
    SetItemIndString(ButtonCaptions, app.SimulationMode ? 26 : 27, ModeWindow, ModeButton);
    ShowItem(ModeWindow, 47);
    ShowItem(ModeWindow, ModeButton);
    const std::int32_t hit = RunModal(ModeWindow);
    app.StartupState = Chooser;
    if (hit == ModeButton) app.SimulationMode = 1 - app.SimulationMode;
    if (hit == BackButton) app.StartupState = Welcome;
    Release(ModeWindow);
}

void ShowBuiltInPedigreeInfo() {
    OpenHidden(BuiltInWindow);
    SetItemIndString(StartupTexts, 4, BuiltInWindow, 41);
    SetItemIndString(StartupTexts, SharedData.App.SimulationMode ? 5 : 15, BuiltInWindow, 42);
    SetItemIndString(StartupTexts, 14, BuiltInWindow, 43);
    if (RunModal(BuiltInWindow) == AboutPedigreesButton) ShowRepresentingPedigrees();
    Release(BuiltInWindow);
    SharedData.App.StartupState = Chooser;
}

void ChoosePedigree() {
    ApplicationState& app = SharedData.App;
    const std::int32_t visible = VisibleList();
    OpenHidden(ChooserWindow);
    BindItemVariable(&app.ChooserChoice, ChooserWindow, visible, IntegerType, false);
    HideItem(ChooserWindow, visible == SimulationList ? CalculationList : SimulationList);
    ShowItem(ChooserWindow, visible);
    SetItemText(ChooserWindow, 40, 299);
    SetItemText(ChooserWindow, 41, app.SimulationMode ? 302 : 300);
    ArrangeChooserButtons(app.PedigreeChosen);
    // A double-click of an earlier chooser must not count in this one.
    ToolboxGlobals.ClickCount = 0;
    const std::int32_t hit = RunModal(ChooserWindow);
    app.ProceedFlag = 1;
    if (ToolboxGlobals.ClickCount == 2 || hit == OkButton)
        AcceptChoice();
    else if (hit == AboutPedigreesButton)
        app.StartupState = BuiltIn;
    else if (hit == BackButton)
        app.StartupState = ModeChoice;
    else if (hit == CancelButton)
        app.ProceedFlag = 0;
    Release(ChooserWindow);
}

}  // namespace tvl
