// Bound item variables: binding by Tag, showing values in items and reading them back.
#include "classlib/windowed_controls.h"
#include "window_fixture.h"

namespace tvl {
namespace {

// Both windows carry the same five Tags, so a test can bind one Tag in either of them.
WindowDefinition Answers(int id) {
    return Window(id, {Control(ComponentClass::Edit, 51, 10, 10, 80, 20),
                       Control(ComponentClass::ListBox, 49, 10, 40, 120, 80),
                       Control(ComponentClass::CheckBox, 920, 10, 130, 120, 20, "Coancestry"),
                       Control(ComponentClass::CheckBox, 52, 150, 130, 120, 20, "Box"),
                       Control(ComponentClass::Label, 53, 150, 10, 60, 16)});
}
WindowDefinition Answers342() {
    return Answers(342);
}
WindowDefinition Answers340() {
    return Answers(340);
}

class BoundItemsTest : public ToolboxWindowTest {
  protected:
    void SetUp() override {
        ToolboxWindowTest::SetUp();
        RegisterWindow(342, Answers342);
        RegisterWindow(340, Answers340);
        Open(342);
        Open(340);
    }
    // Selecting comes first because tbBindItem takes no window or Tag and so works on the item
    // that tbGetItem made current. The code is not derived from T, so the caller must pair them: 2
    // goes with std::int32_t, 5 with double and -1 with std::string.
    template <class T>
    void Bind(int window, int tag, T* variable, std::int32_t code) {
        ToolboxCall(tbGetItem, window, 0, 0, tag);
        tbBindItem(variable, code);
    }
    // Looking up the edit also makes it the current item. The cast would give null if Tag 51 were
    // not a TEdit.
    TEdit* Edit(int window) {
        ToolboxCall(tbGetItem, window, 0, 0, 51);
        return qobject_cast<TEdit*>(CurrentItem.data());
    }
};

// Blanks either side of the digits cannot be seen in an entry and are ignored; anything else
// that is not a whole number reads 0.
TEST_F(BoundItemsTest, IntegerEntriesReadStrictly) {
    std::int32_t value = -99;
    Bind(342, 51, &value, 2);
    // A leading $, 0x or X marks hexadecimal, so $1F is 1 * 16 + 15 = 31. The entry 2147483648 is
    // one more than std::int32_t can hold and reads 0 instead of wrapping round.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12},   {" 12", 12}, {"12 ", 12},       {" 12 ", 12}, {"1 2", 0},
        {"1.5", 0},   {"", 0},     {"  ", 0},         {"-7", -7},   {"$1F", 31},
        {"0x1f", 31}, {"X1F", 31}, {"2147483648", 0}, {"2x", 0},    {"2 x", 0},
    };
    for (const auto& [text, expected] : cases) {
        Edit(342)->setText(text);
        // The reset lets a 0 prove that the read stored it, since a read that stored nothing would
        // leave -99.
        value = -99;
        ToolboxCall(tbReadItemValue, 342, 0, 0, 51);
        EXPECT_EQ(value, expected) << '"' << text << '"';
    }
}

TEST_F(BoundItemsTest, RealEntriesReadWithAnEmptyEntryAsMinusAThousandth) {
    double value = 99;
    Bind(342, 51, &value, 5);
    // An empty entry can be told from a typed 0 by its -0.001, but a fraction, "inf" or a decimal
    // comma cannot, as they read 0.
    const std::pair<const char*, double> cases[] = {
        {"", -0.001}, {" 0.25 ", 0.25}, {"1/4", 0.0}, {"1E-2", 0.01}, {"inf", 0.0}, {"0,5", 0.0},
    };
    for (const auto& [text, expected] : cases) {
        Edit(342)->setText(text);
        value = 99;
        ToolboxCall(tbReadItemValue, 342, 0, 0, 51);
        EXPECT_DOUBLE_EQ(value, expected) << '"' << text << '"';
    }
}

TEST_F(BoundItemsTest, ValuesShowInTheirFormats) {
    double real = 0;
    Bind(342, 51, &real, 5);
    // These reals show at most two significant digits and no padding zeros: 0.0625 becomes 0.063,
    // 0.5 stays as it is and 1234 turns into 1.2E3.
    const std::pair<double, const char*> reals[] = {
        {0.0625, "0.063"}, {0.125, "0.13"}, {0.5, "0.5"}, {0.01, "0.01"}, {1234, "1.2E3"},
    };
    for (const auto& [value, text] : reals) {
        real = value;
        ToolboxCall(tbShowItemValue, 342, 0, 0, 51);
        EXPECT_EQ(Edit(342)->text(), text) << value;
    }
    std::int32_t count = 5;
    Bind(342, 51, &count, 2);
    ToolboxCall(tbShowItemValue, 342, 0, 0, 51);
    EXPECT_EQ(Edit(342)->text(), "5");
    std::int32_t shown = 17;
    Bind(342, 53, &shown, 2);
    ToolboxCall(tbShowItemValue, 342, 0, 0, 53);
    EXPECT_EQ(CurrentItem->caption(), "17");
}

TEST_F(BoundItemsTest, ListAndCheckBoxesReadTheirState) {
    std::int32_t choice = -1, coancestry = -1;
    Bind(342, 49, &choice, 2);
    Bind(342, 920, &coancestry, 2);  // a Tag above 500 has no slot and stays unbound
    Bind(342, 52, &coancestry, 2);
    ToolboxCall(tbGetItem, 342, 0, 0, 49);
    auto* list = qobject_cast<TListBox*>(CurrentItem.data());
    list->setItems({"First cousin mating", "Sib mating", "Multiple mating", "-"});
    // The list index counts from 0 and the bound value from 1, so index 2 gives 3, and index -1,
    // no selection, gives 0.
    list->setItemIndex(2);
    ToolboxCall(tbReadItemValue, 342, 0, 0, 49);
    EXPECT_EQ(choice, 3);
    list->setItemIndex(-1);
    ToolboxCall(tbReadItemValue, 342, 0, 0, 49);
    EXPECT_EQ(choice, 0);

    coancestry = 1;
    ToolboxCall(tbShowItemValue, 342, 0, 0, 52);
    auto* box = qobject_cast<TCheckBox*>(CurrentItem.data());
    EXPECT_TRUE(box->checked());
    box->setChecked(false);
    ToolboxCall(tbReadItemValue, 342, 0, 0, 52);
    EXPECT_EQ(coancestry, 0);
}

// Variables are kept by Tag and not by window, so binding Tag 51 in 340 displaces first. The read
// still takes its text from the edit of 342, and the 4 lands in second.
TEST_F(BoundItemsTest, TheLastBindOfATagWinsAcrossWindows) {
    std::int32_t first = 0, second = 0;
    Bind(342, 51, &first, 2);
    Bind(340, 51, &second, 2);
    Edit(342)->setText("4");
    ToolboxCall(tbReadItemValue, 342, 0, 0, 51);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 4);
}

TEST_F(BoundItemsTest, AnEditBoundWithAnotherCodeWarnsAndRecordsNoVariable) {
    std::int32_t value = 8;
    Bind(342, 51, &value, 7);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "m4 7 value!");
    // The value staying 8 while the entry says 3 shows that the bind with code 7 left the read no
    // variable to fill.
    Edit(342)->setText("3");
    ToolboxCall(tbReadItemValue, 342, 0, 0, 51);
    EXPECT_EQ(value, 8);
    Bind(342, 51, &value, 11);  // code 11: no variable, no message
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(BoundItemsTest, StringEntriesKeepFiftyCharactersAndTheWholeTextAside) {
    std::string text;
    Bind(342, 51, &text, -1);
    const std::string entry(60, 'q');
    Edit(342)->setText(entry);
    ToolboxCall(tbReadItemValue, 342, 0, 0, 51);
    EXPECT_EQ(text, std::string(50, 'q'));
    EXPECT_EQ(ToolboxProgram.ScratchString, entry);
}

}  // namespace
}  // namespace tvl
