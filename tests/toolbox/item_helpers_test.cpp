// Tests of the item helpers and of the control accessors of CurrentItem.
#include "toolbox/item_helpers.h"

#include "services_fixture.h"
#include "toolbox/string_table.h"
#include "toolbox/text_resources.h"
#include "toolbox/toolbox_call.h"

namespace tvl {
namespace {

// The fixture builds window 342 afresh for each test, with one control of each class that the
// helpers treat differently, and keeps typed pointers so that results can be read without another
// item search.
class ItemHelpersTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        window = MakeWindow(342);
        label = AddItem<Tlabelp>(window, 41, 10, 10, 80, 16);
        check = AddItem<TCheckBox>(window, 44, 10, 40, 80, 16);
        edit = AddItem<TEdit>(window, 51, 10, 70, 80, 20);
        list = AddItem<TListBox>(window, 49, 10, 100, 80, 60);
        memo = AddItem<TMemo>(window, 40, 100, 10, 200, 100);
    }
    // Makes the control with this Tag the current item. GetCtlValue, SetCtlValue and SetItemTitle
    // then act on it, so a Select must come before them; a Tag that is not in the window leaves
    // them with no item.
    void Select(int tag) { ToolboxCall(tbGetItem, 342, 0, 0, tag); }

    TForm* window = nullptr;
    Tlabelp* label = nullptr;
    TCheckBox* check = nullptr;
    TEdit* edit = nullptr;
    TListBox* list = nullptr;
    TMemo* memo = nullptr;
};

TEST_F(ItemHelpersTest, SetItemNumberWritesTheDecimalsAndShowsWhenAsked) {
    const std::tuple<double, int, const char*> cases[] = {
        {0.0625, 4, "0.0625"}, {0.3333333, 0, "0"}, {0.03125, 4, "0.0313"}, {0.125, 2, "0.13"}};
    for (const auto& [value, decimals, text] : cases) {
        // Hiding the label in each pass shows that a false last argument leaves it hidden. The
        // case 0.03125 with 4 decimals lies halfway between 0.0312 and 0.0313 and goes away from
        // zero.
        label->hide();
        SetItemNumber(342, 41, decimals, value, false);
        EXPECT_EQ(label->caption(), text);
        EXPECT_EQ(ToolboxProgram.ScratchString, text);
        EXPECT_FALSE(label->visible());
    }
    SetItemNumber(342, 41, 1, 0.5, true);
    EXPECT_EQ(label->caption(), "0.5");
    EXPECT_TRUE(label->visible());
}

TEST_F(ItemHelpersTest, SetItemIndStringSetsTheCaptionAndLeavesTenPoints) {
    SetItemIndString(201, 17, 342, 41);
    EXPECT_EQ(label->caption(), GetIndString(201, 17));
    EXPECT_FALSE(label->caption().empty());
    EXPECT_EQ(CurrentTextSize, 10);
    EXPECT_TRUE(alerts.empty());

    // With an unknown window the call raises one alert, and the label keeps item 17 from the first
    // call.
    SetItemIndString(201, 18, 999, 41);
    EXPECT_EQ(label->caption(), GetIndString(201, 17));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].second, "Window 999 not found etc");
}

TEST_F(ItemHelpersTest, SetItemTextFillsTheMemoOrKeepsItsText) {
    // The directory list holds the resource number as text at position 1. SetItemText takes that
    // number, while AssembleTextResource takes the position, so both reach the same text.
    const int textId = std::stoi(GetIndString(kTextDirectoryGroup, 1));
    SetItemText(342, 40, textId);
    std::string shown = AssembleTextResource(1);  // a memo shows each CR LF as one line break
    // Erasing one character at the match removes the CR and leaves the LF, so the search can go on
    // from the same place: "a\r\nb" becomes "a\nb".
    for (auto at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at))
        shown.erase(at, 1);
    EXPECT_EQ(memo->text(), shown);
    EXPECT_TRUE(memo->visible());
    memo->setText("kept");
    // Number 1000 finds no text, and the memo must then keep what it shows instead of being
    // emptied.
    SetItemText(342, 40, 1000);
    EXPECT_EQ(memo->text(), "kept");
}

TEST_F(ItemHelpersTest, AccessorsOfCheckBoxesLabelsAndOtherControls) {
    Select(44);
    check->setChecked(true);
    EXPECT_EQ(GetCtlValue(0), GetCtlMax(0));
    SetCtlValue(0, GetCtlMin(0));
    EXPECT_FALSE(check->checked());
    EXPECT_EQ(GetCtlValue(0), 0);
    EXPECT_EQ(GetCtlMax(0), 1);

    Select(41);
    // A label with a resID takes its caption from that string list, with the value as item number:
    // 314 and 3 give item 3. With resID 0 just the value changes.
    label->resID = 314;
    SetCtlValue(0, 3);
    EXPECT_EQ(label->value, 3);
    EXPECT_EQ(label->caption(), GetIndString(314, 3));
    label->resID = 0;
    label->setCaption("design");
    SetCtlValue(0, 5);
    EXPECT_EQ(label->value, 5);
    EXPECT_EQ(label->caption(), "design");
    SetItemTitle(0, "New caption");
    EXPECT_EQ(label->caption(), "New caption");

    // A list box takes the call without an alert, whereas an edit raises a warning that names the
    // window and the Tag.
    Select(49);
    SetCtlValue(0, 2);
    EXPECT_TRUE(alerts.empty());
    Select(51);
    SetCtlValue(0, 2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0],
              std::make_pair(AlertKind::Warning, std::string("Hmm SetCtlValue!  Tag 342 51")));

    // With no current item, GetCtlMax and GetCtlMin hand back their argument, GetCtlValue gives 0,
    // and the setters do nothing and add no alert.
    Select(999);
    EXPECT_EQ(GetCtlMax(7), 7);
    EXPECT_EQ(GetCtlMin(7), 7);
    EXPECT_EQ(GetCtlValue(7), 0);
    SetCtlValue(7, 1);
    SetItemTitle(7, "nothing");
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(ItemHelpersTest, BindItemVariableShowsTheValueAtOnceAndReadsBack) {
    std::int32_t answer = 5;
    BindItemVariable(&answer, 342, 51, 2, true);
    EXPECT_EQ(edit->text(), "5");
    edit->setText("12");
    // The read goes through the address given when binding, so the bound variable must still exist
    // at this point.
    ToolboxCall(tbReadItemValue, 342, 0, 0, 51);
    EXPECT_EQ(answer, 12);
}

TEST_F(ServicesTest, ItemPicturesAreWhiteAndEndShownOrHidden) {
    TForm* main = MakeWindow(753);
    auto* symbol = AddItem<TImage>(main, 321, 20, 20, 32, 32);
    symbol->picture().fill(Qt::red);
    ForeColor(205);
    BeginItemPicture(321);
    EXPECT_EQ(TheForeColor, 0u);
    EXPECT_EQ(symbol->picture().pixel(5, 5), qRgb(255, 255, 255));
    // The rectangle is in window coordinates and the image starts at (20, 20), so it covers
    // picture pixels 0 to 9. Pixel (5, 5) turns black and (15, 15) keeps the white that replaced
    // the red.
    FillRect(Rect{20, 20, 30, 30}, kSolidPattern);
    EndItemPicture(321, false);
    EXPECT_FALSE(symbol->visible());
    EXPECT_EQ(symbol->picture().pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(symbol->picture().pixel(15, 15), qRgb(255, 255, 255));

    TForm* other = MakeWindow(373);
    auto* chart = AddItem<TImage>(other, 90, 0, 0, 50, 50);
    // Hidden beforehand, so that the true passed to EndFormItemPicture has to show it again.
    chart->hide();
    BeginFormItemPicture(373, 90);
    EndFormItemPicture(373, 90, true);
    EXPECT_TRUE(chart->visible());
}

}  // namespace
}  // namespace tvl
