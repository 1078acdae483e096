// A TEXT goes into the memo that the caller's own item search found, and nowhere else.
#include "toolbox/show_text_resource.h"

#include "classlib/windowed_controls.h"
#include "toolbox/text_resources.h"
#include "window_fixture.h"

namespace tvl {
namespace {

// Window 260: memos 40 and 41 and a label 42.
WindowDefinition Window260() {
    return Window(260, {Control(ComponentClass::Memo, 40, 10, 10, 200, 60),
                        Control(ComponentClass::Memo, 41, 10, 80, 200, 60),
                        Control(ComponentClass::Label, 42, 10, 150, 200, 16, "label")});
}

class ShowTextResourceTest : public ToolboxWindowTest {
  protected:
    void SetUp() override {
        ToolboxWindowTest::SetUp();
        RegisterWindow(260, Window260);
        window = Open(260);
        ASSERT_NE(window, nullptr);
        for (int tag : {40, 41}) {
            ToolboxCall(tbGetItem, 260, 0, 0, tag);
            Memo(tag)->setText("before");
        }
    }
    TMemo* Memo(int tag) {
        ToolboxCall(tbGetItem, 260, 0, 0, tag);
        return qobject_cast<TMemo*>(CurrentItem.data());
    }
    TForm* window = nullptr;
};

TEST_F(ShowTextResourceTest, FillsTheMemoJustFound) {
    FindTextResource("TEXT", 203);
    ToolboxCall(tbGetItem, 260, 0, 0, 41);
    ShowTextResource();
    EXPECT_EQ(TextBuffer, "The \r\n");
    EXPECT_EQ(Memo(41)->text(), "The \n");
    EXPECT_EQ(Memo(40)->text(), "before");
}

// An unknown TEXT, a search that found no memo, a memo whose window has gone: no change.
TEST_F(ShowTextResourceTest, LeavesEveryMemoAloneOtherwise) {
    FindTextResource("TEXT", 321);
    ToolboxCall(tbGetItem, 260, 0, 0, 40);
    ShowTextResource();
    EXPECT_EQ(Memo(40)->text(), "before");

    FindTextResource("TEXT", 203);
    ToolboxCall(tbGetItem, 260, 0, 0, 40);
    ToolboxCall(tbGetItem, 260, 0, 0, 42);
    ShowTextResource();
    ToolboxCall(tbGetItem, 260, 0, 0, 99);
    ShowTextResource();
    EXPECT_EQ(Memo(40)->text(), "before");

    ToolboxCall(tbGetItem, 260, 0, 0, 40);
    ToolboxCall(tbDisposeWindow, 260);
    FlushDeletes();
    ShowTextResource();
    EXPECT_TRUE(CurrentMemo.isNull());
}

}  // namespace
}  // namespace tvl
