// Program start-up: toolbox start-up, preparation, the start-up screens and the chooser.
#include "app/startup.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/command_dispatcher.h"
#include "app/information_windows.h"
#include "app/init_shared_data.h"
#include "app/pedigree_windows.h"
#include "state/menu_tags.h"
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
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

constexpr std::int32_t MaxUsableWidth = 1024, MaxUsableHeight = 768;
constexpr std::int32_t LargeFontsResolution = 120;

// Items of the main window.
constexpr std::int32_t DrawingArea = 850;
constexpr std::int32_t FirstSymbol = 321, LastSymbol = 360;

// Buttons of the start-up windows.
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
    OpenHidden(win::LargeFonts);
    SetItemText(win::LargeFonts, 41, 799);
    ToolboxCall(tbGetWindowInfo, win::LargeFonts);
    const Rect bounds = ToolboxGlobals.ItemRect;
    const std::int32_t left = (ScreenBounds.right - (bounds.right - bounds.left)) / 2;
    const std::int32_t top = (ScreenBounds.bottom - (bounds.bottom - bounds.top)) / 2;
    // A notice larger than the screen keeps its corner on it.
    ToolboxCall(tbMoveWindow, win::LargeFonts, 0, std::max(top, 0), std::max(left, 0));
    const std::int32_t hit = RunModal(win::LargeFonts);
    Release(win::LargeFonts);
    if (hit == OkButton) ExitToShell();
}

void PlaceMainWindow() {
    const std::int32_t width = ToolboxProgram.UsableWidth, height = ToolboxProgram.UsableHeight;
    ToolboxCall(tbMoveWindow, win::Main, 0, 0, 0);
    ToolboxCall(tbSizeWindow, win::Main, width, height);
    ToolboxCall(tbGetItem, win::Main, 0, 0, DrawingArea);
    ToolboxCall(tbSizeItem, 0, 0, width, height);
}

// Symbol item 320 + n stands for individual n; every one starts white and hidden.
void MakeSymbolItems() {
    for (std::int32_t tag = FirstSymbol + 1; tag <= LastSymbol; ++tag) {
        ToolboxCall(tbSetTemplateItem, win::Main, 0, 0, FirstSymbol);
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
        ShowItem(win::Chooser, CancelButton);
        HideItem(win::Chooser, BackButton);
        HideItem(win::Chooser, AboutPedigreesButton);
        HideItem(win::Chooser, 40);
        ToolboxCall(tbGetItem, win::Chooser, 0, 0, 41);
        const std::int32_t rise = ToolboxGlobals.ItemRect.top - 30;
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, ToolboxGlobals.ItemRect.left, 30);
        // The lists and their buttons follow the text up, and the window closes up beneath.
        for (std::int32_t tag : {SimulationList, CalculationList, OkButton, CancelButton}) {
            ToolboxCall(tbGetItem, win::Chooser, 0, 0, tag);
            const Rect place = ToolboxGlobals.ItemRect;
            ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, place.left, place.top - rise);
        }
        ToolboxCall(tbGetWindowInfo, win::Chooser);
        const Rect bounds = ToolboxGlobals.ItemRect;
        ToolboxCall(tbSizeWindow, win::Chooser, bounds.right - bounds.left,
                    bounds.bottom - bounds.top - rise);
    } else {
        ShowItem(win::Chooser, BackButton);
        ShowItem(win::Chooser, AboutPedigreesButton);
        ShowItem(win::Chooser, 40);
        HideItem(win::Chooser, CancelButton);
    }
}

void AcceptChoice() {
    ApplicationState& app = SharedData.App;
    ToolboxCall(tbReadItemValue, win::Chooser, 0, 0, VisibleList());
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
    ToolboxProgram.MainWindowId = win::Main;
    for (std::int32_t button : {900, 910, 920, 930}) HideItem(win::Main, button);
    if (LargeFontsSelected()) OfferLargeFontsNotice();
    HideItem(win::Main, FirstSymbol);
    PlaceMainWindow();
    ToolboxCall(tbInitToolbox);
    SeedRandom(StartupSeed());
    InitSharedData();
    MakeSymbolItems();
    ToolboxCall(tbMenuItem, menu::CalculationMenu, MenuHide);
    ToolboxCall(tbMenuItem, menu::SimulationMenu, MenuHide);
    InstallCommandDispatcher();
    InstallCalculationHooks();
    ToolboxCall(tbShowWindow, win::Main);
    // The window's frame is known only once it shows: size it again so that the frame too
    // stays on the usable screen.
    ToolboxCall(tbSizeWindow, win::Main, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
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
    OpenHidden(win::Welcome);
    ToolboxCall(tbSetCursor, 0);
    for (std::int32_t k = 1; k <= 3; ++k) SetItemIndString(StartupTexts, k, win::Welcome, 40 + k);
    ShowItem(win::Welcome, OkButton);
    RunModal(win::Welcome);
    Release(win::Welcome);
    SharedData.App.StartupState = ModeChoice;
}

void ShowModeChoice() {
    ApplicationState& app = SharedData.App;
    OpenHidden(win::ModeChoice);
    for (std::int32_t k = 1; k <= 5; ++k)
        SetItemIndString(StartupTexts, 5 + k, win::ModeChoice, 40 + k);
    SetItemIndString(StartupTexts, app.SimulationMode ? 12 : 13, win::ModeChoice, 47);
    SetItemIndString(ButtonCaptions, app.SimulationMode ? 26 : 27, win::ModeChoice, ModeButton);
    ShowItem(win::ModeChoice, 47);
    ShowItem(win::ModeChoice, ModeButton);
    const std::int32_t hit = RunModal(win::ModeChoice);
    app.StartupState = Chooser;
    if (hit == ModeButton) app.SimulationMode = 1 - app.SimulationMode;
    if (hit == BackButton) app.StartupState = Welcome;
    Release(win::ModeChoice);
}

void ShowBuiltInPedigreeInfo() {
    OpenHidden(win::PedigreeInformation);
    SetItemIndString(StartupTexts, 4, win::PedigreeInformation, 41);
    SetItemIndString(StartupTexts, SharedData.App.SimulationMode ? 5 : 15, win::PedigreeInformation,
                     42);
    SetItemIndString(StartupTexts, 14, win::PedigreeInformation, 43);
    if (RunModal(win::PedigreeInformation) == AboutPedigreesButton) ShowRepresentingPedigrees();
    Release(win::PedigreeInformation);
    SharedData.App.StartupState = Chooser;
}

void ChoosePedigree() {
    ApplicationState& app = SharedData.App;
    const std::int32_t visible = VisibleList();
    OpenHidden(win::Chooser);
    BindItemVariable(&app.ChooserChoice, win::Chooser, visible, IntegerType, false);
    HideItem(win::Chooser, visible == SimulationList ? CalculationList : SimulationList);
    ShowItem(win::Chooser, visible);
    SetItemText(win::Chooser, 40, 299);
    SetItemText(win::Chooser, 41, app.SimulationMode ? 302 : 300);
    ArrangeChooserButtons(app.PedigreeChosen);
    // A double-click of an earlier chooser must not count in this one.
    ToolboxGlobals.ClickCount = 0;
    const std::int32_t hit = RunModal(win::Chooser);
    app.ProceedFlag = 1;
    if (ToolboxGlobals.ClickCount == 2 || hit == OkButton)
        AcceptChoice();
    else if (hit == AboutPedigreesButton)
        app.StartupState = BuiltIn;
    else if (hit == BackButton)
        app.StartupState = ModeChoice;
    else if (hit == CancelButton)
        app.ProceedFlag = 0;
    Release(win::Chooser);
}

}  // namespace tvl
