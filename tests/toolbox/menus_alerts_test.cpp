// Tests of the menu, alert, conversion, string-list, file-dialog, cursor and start-up operations.
#include <QCursor>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>

#include "classlib/menu.h"
#include "services_fixture.h"
#include "toolbox/cursors.h"
#include "toolbox/string_table.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/window_titles.h"

namespace tvl {
namespace {

using ConversionTest = ServicesTest;

TEST_F(ConversionTest, NumtoSWritesTheFormatsOfEachKind) {
    struct Case {
        std::int32_t kind;
        double number;
        std::int32_t decimals;
        const char* text;
    };
    const Case cases[] = {
        {2, -7, 0, "-7"},           {2, 99999, 0, "99999"},   {2, 100000, 0, "1E5"},
        {2, 123456, 0, "1.2346E5"}, {3, 123456, 0, "123456"}, {5, 0.0625, 4, "0.0625"},
        {5, 0.0625, 0, "0"},        {5, 0.125, 2, "0.13"},    {5, 0.03125, 4, "0.0313"},
    };
    for (const Case& c : cases) {
        // All three number slots are filled, so each kind finds the value in its own slot. For
        // 123456, kind 2 gives five significant digits in exponent form, while kind 3 writes every
        // digit.
        ToolboxGlobals.TheInt = static_cast<std::int32_t>(c.number);
        ToolboxGlobals.TheLong = static_cast<std::int32_t>(c.number);
        ToolboxGlobals.TheReal = c.number;
        ToolboxCall(NumtoS, 0, c.kind, 0, c.decimals);
        EXPECT_EQ(ToolboxGlobals.TheText, c.text) << "kind " << c.kind << " of " << c.number;
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ConversionTest, StoNumReadsIntegersAndZeroForWhatDoesNotConvert) {
    const std::pair<const char*, std::int32_t> cases[] = {{"", 0},     {"2x", 0},  {"42", 42},
                                                          {" -7", -7}, {"12 ", 0}, {"1.5", 0}};
    for (const auto& [text, value] : cases) {
        ToolboxGlobals.TheText = text;
        // Both slots start at 99, so a zero afterwards was written by the call and not left over.
        // Kind 2 writes TheInt and kind 3 writes TheLong.
        ToolboxGlobals.TheInt = 99;
        ToolboxGlobals.TheLong = 99;
        ToolboxCall(StoNum, 0, 2);
        EXPECT_EQ(ToolboxGlobals.TheInt, value) << '"' << text << '"';
        ToolboxCall(StoNum, 0, 3);
        EXPECT_EQ(ToolboxGlobals.TheLong, value) << '"' << text << '"';
    }
}

TEST_F(ConversionTest, StoNumReadsRealsAndKeepsTheSlotForABadOne) {
    ToolboxGlobals.TheText = "";
    ToolboxGlobals.TheReal = 5;
    ToolboxCall(StoNum, 0, 5);
    EXPECT_EQ(ToolboxGlobals.TheReal, 0.0);
    ToolboxGlobals.TheText = "0.25";
    ToolboxCall(StoNum, 0, 5);
    EXPECT_EQ(ToolboxGlobals.TheReal, 0.25);
    // Unlike the integer kinds, which store 0 for text they cannot convert, kind 5 keeps the
    // earlier 0.25 and shows one error. Empty text is not an error and gives 0.
    ToolboxGlobals.TheText = "1/4";
    ToolboxCall(StoNum, 0, 5);
    EXPECT_EQ(ToolboxGlobals.TheReal, 0.25);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, AlertKind::Error);
}

TEST_F(ConversionTest, OtherKindsShowTheUnimplementedBoxAndChangeNothing) {
    ToolboxGlobals.TheText = "17";
    ToolboxGlobals.TheInt = 3;
    // Kind 7 for writing and kind 4 for reading are not handled: each call shows its own message
    // and leaves both text and number alone.
    ToolboxCall(NumtoS, 0, 7);
    ToolboxCall(StoNum, 0, 4);
    EXPECT_EQ(ToolboxGlobals.TheText, "17");
    EXPECT_EQ(ToolboxGlobals.TheInt, 3);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0], std::make_pair(AlertKind::Error, std::string("NumtoS unimplemented")));
    EXPECT_EQ(alerts[1], std::make_pair(AlertKind::Error, std::string("StoNum unimplemented")));
}

TEST_F(ConversionTest, GetIndStringPutsTheItemIntoTheText) {
    ToolboxCall(tbGetIndString, 299, 4);
    EXPECT_EQ(ToolboxGlobals.TheText, GetIndString(299, 4));
    EXPECT_FALSE(ToolboxGlobals.TheText.empty());
    // An item number past the end of the list empties the text, so the string of the call before
    // does not remain.
    ToolboxCall(tbGetIndString, 299, 999);
    EXPECT_EQ(ToolboxGlobals.TheText, "");
}

TEST_F(ServicesTest, AlertsShowTheTextInTheirKindOfBox) {
    const std::pair<std::int32_t, AlertKind> cases[] = {{tbAlert, AlertKind::Information},
                                                        {tbStopAlert, AlertKind::Error},
                                                        {tbNoteAlert, AlertKind::Information},
                                                        {tbCautionAlert, AlertKind::Warning}};
    for (const auto& [op, kind] : cases) {
        alerts.clear();
        // The operation number makes the text different in each pass, and the leading blanks show
        // that the box gets it untrimmed.
        ToolboxGlobals.TheText = "  Two blanks lead " + std::to_string(op);
        ToolboxCall(op);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].first, kind);
        EXPECT_EQ(alerts[0].second, ToolboxGlobals.TheText);
    }
}

// ---- menus ----

class MenuTest : public ServicesTest {
  protected:
    // Two menus each hold an item with Tag 143, because one operation has to reach all items with
    // that Tag, whichever menu they are in.
    void SetUp() override {
        ServicesTest::SetUp();
        TForm* main = MakeWindow(753);
        TMainMenu* bar = main->createMenu();
        calculation = bar->addMenu(125, 125, "Calculation");
        simulation = bar->addMenu(126, 126, "Simulation");
        calcStudy = calculation->addItem(143, "Study gene sharing");
        calculation->addItem(144, "Study inbreeding");
        simStudy = simulation->addItem(143, "Study gene sharing");
    }
    TMenuItem* calculation = nullptr;
    TMenuItem* simulation = nullptr;
    TMenuItem* calcStudy = nullptr;
    TMenuItem* simStudy = nullptr;
};

TEST_F(MenuTest, ItemOperationsChangeEveryItemWithTheTag) {
    // With menu Tag 0 the call goes by the item Tag. Change 2 sets enabled, change 1 sets the
    // check mark, where 5 counts as on, and change 3 takes the caption from TheText.
    ToolboxCall(tbMenuItem, 0, 143, 2, 0);
    EXPECT_FALSE(calcStudy->enabled());
    EXPECT_FALSE(simStudy->enabled());
    ToolboxCall(tbMenuItem, 0, 143, 1, 5);
    EXPECT_TRUE(calcStudy->checked());
    EXPECT_TRUE(simStudy->checked());
    ToolboxGlobals.TheText = "Finish gene sharing";
    ToolboxCall(tbMenuItem, 0, 143, 3, 0);
    EXPECT_EQ(calcStudy->caption(), "Finish gene sharing");
    EXPECT_EQ(simStudy->caption(), "Finish gene sharing");
    ToolboxCall(tbMenuItem, 0, 143, 4, 1);  // no such change
    // The items were disabled by the first call. Change 4 is ignored, so its value of 1 does not
    // enable them.
    EXPECT_FALSE(calcStudy->enabled());
}

TEST_F(MenuTest, AMenuTagShowsOrHidesTheMenu) {
    // With a menu Tag the next argument is an action and not an item Tag: -2 hides the menu and -1
    // shows it.
    ToolboxCall(tbMenuItem, 125, -2);
    EXPECT_FALSE(calculation->visible());
    EXPECT_TRUE(simulation->visible());
    // The values 2 and 0 would disable an item, so the menu being still enabled shows that they
    // were passed over.
    ToolboxCall(tbMenuItem, 125, -1, 2, 0);  // p5 and p6 are not read with a menu Tag
    EXPECT_TRUE(calculation->visible());
    EXPECT_TRUE(calculation->enabled());
}

// ---- file dialogs ----

TEST_F(ServicesTest, FileDialogsConfirmedSetTheWholePathAndCancelledKeepIt) {
    std::vector<FileDialogRequest> requests;
    std::optional<std::string> answer;
    TestSeams().fileDialog = [&](const FileDialogRequest& request) {
        requests.push_back(request);
        return answer;
    };
    // The path has 303 characters (5 + 290 + 8) and has to arrive in TheFileName uncut.
    const std::string longPath = "/tmp/" + std::string(290, 'p') + "/sib.tvp";
    answer = longPath;
    ToolboxCall(tbGetFile);
    EXPECT_EQ(ToolboxGlobals.FileChosen, 1);
    EXPECT_EQ(ToolboxGlobals.TheFileName, longPath);
    ToolboxCall(tbAlert);
    EXPECT_EQ(ToolboxGlobals.FileChosen, 0) << "every call starts by clearing it";

    // A save dialog proposes the current file name, and a cancelled one must leave that name in
    // place.
    ToolboxGlobals.TheFileName = "cousins.tvp";
    answer.reset();
    ToolboxCall(tbPutFile);
    EXPECT_EQ(ToolboxGlobals.FileChosen, 0);
    EXPECT_EQ(ToolboxGlobals.TheFileName, "cousins.tvp");

    ASSERT_EQ(requests.size(), 2u);
    for (const FileDialogRequest& request : requests) {
        EXPECT_EQ(request.filter, "Tovalin Pedigree File (*.tvp)");
        EXPECT_EQ(request.defaultExtension, "tvp");
    }
    EXPECT_FALSE(requests[0].save);
    EXPECT_TRUE(requests[1].save);
    EXPECT_EQ(requests[1].proposedName, "cousins.tvp");
}

// A name typed without an extension names the pedigree file, when saving and when opening;
// only an existing file of exactly that name is opened as it is.
TEST_F(ServicesTest, NamesWithoutAnExtensionGetThePedigreeExtension) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tovalin-dialog-extension";
    // A real folder is needed because the rule for opening depends on whether a file of the typed
    // name exists.
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the first dialog call.
    std::ofstream(folder / "plain") << "x";
    std::string answer;
    TestSeams().fileDialog = [&](const FileDialogRequest&) {
        return std::optional<std::string>(answer);
    };
    struct Case {
        std::int32_t op;
        std::string typed, chosen;
    };
    const std::string mine = (folder / "mine").string();
    const std::string plain = (folder / "plain").string();
    // No file is called "mine", so both dialogs add the extension. "plain" exists: opening keeps
    // the name, but saving still gives "plain.tvp". A name that already has an extension, even
    // another one such as ".ped", stays as typed.
    const Case cases[] = {
        {tbPutFile, mine, mine + ".tvp"},
        {tbGetFile, mine, mine + ".tvp"},
        {tbPutFile, mine + ".tvp", mine + ".tvp"},
        {tbGetFile, mine + ".ped", mine + ".ped"},
        {tbGetFile, plain, plain},
        {tbPutFile, plain, plain + ".tvp"},
    };
    for (const Case& c : cases) {
        answer = c.typed;
        ToolboxCall(c.op);
        EXPECT_EQ(ToolboxGlobals.TheFileName, c.chosen) << c.op << " " << c.typed;
    }
    std::filesystem::remove_all(folder);
}

// ---- cursors and start-up ----

TEST_F(ServicesTest, CursorCodesChooseTheScreenCursorUntilTheArrow) {
    const std::pair<std::int32_t, CursorShape> cases[] = {{1011, CursorShape::Custom1},
                                                          {1012, CursorShape::Custom2},
                                                          {1013, CursorShape::Custom3},
                                                          {4, CursorShape::Wait},
                                                          {1014, CursorShape::Arrow}};
    // The arrow comes last, so it has to replace the wait cursor set just before it.
    for (const auto& [code, shape] : cases) {
        ToolboxCall(tbSetCursor, code);
        EXPECT_EQ(TApplication::instance().cursor(), shape) << code;
    }
    // The loop checks just the logical shape. After loading, code 1011 must also put a bitmap
    // cursor on the screen through Qt's override cursor.
    LoadProgramCursors();
    ToolboxCall(tbSetCursor, 1011);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(6, 0)) << "the fingertip";
    ToolboxCall(tbInitCursor);
    EXPECT_EQ(TApplication::instance().cursor(), CursorShape::Arrow);
    // The arrow is shown by having no override at all, so tbInitCursor has to take the bitmap
    // cursor away again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ServicesTest, InitToolboxFillsTitlesChooserListsAndPortRecords) {
    // The usable size must be set before the call, because start-up copies it into words 9 and 10
    // of the first port record.
    ToolboxProgram.UsableWidth = 1000;
    ToolboxProgram.UsableHeight = 700;
    // Starting from 2 shows that the zero checked below is written by the start-up call.
    WorldCount = 2;
    ToolboxCall(tbInitToolbox);
    EXPECT_EQ(SimPedigreeChoices[4], "Self fertilisation");
    // The two chooser lists differ: entry 4 has a text in the simulation list and is empty in the
    // calculation list.
    EXPECT_EQ(CalcPedigreeChoices[4], "");
    EXPECT_EQ(WindowTitleOf(310), "Information");
    EXPECT_EQ(WorldCount, 0);
    ASSERT_EQ(ToolboxGlobals.ThePort, PortTable[0]);
    const PortRecord& window = *ToolboxGlobals.ThePort;
    EXPECT_EQ(window.words[1], 0);
    EXPECT_EQ(window.words[7], 0);
    EXPECT_EQ(window.words[8], 0);
    EXPECT_EQ(window.words[9], 1000);
    EXPECT_EQ(window.words[10], 700);
    for (int w = 1; w <= 2; ++w) {
        // The table has to point at the shared records themselves, not at copies. Each word of
        // record 1 is 1 and each word of record 2 is 2.
        EXPECT_EQ(PortTable[w], &PortRecords[w]);
        for (std::int32_t word : PortRecords[w].words) EXPECT_EQ(word, w);
    }
}

}  // namespace
}  // namespace tvl
