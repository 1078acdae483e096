// Window operations of ToolboxCall: search, open, not-found boxes, modal runs, placement, release.
#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "toolbox/events.h"
#include "toolbox/string_table.h"
#include "toolbox/window_titles.h"
#include "window_fixture.h"

namespace tvl {
namespace {

WindowDefinition HelpWindow() {
    ControlDefinition filled = Control(ComponentClass::Label, 40, 10, 10, 200, 16, "design");
    filled.resID = 314;
    // On opening, resID and value pick the string: group 314, item 3 replaces "design". The second
    // label sets a resID but no value and so keeps its own caption.
    filled.value = 3;
    ControlDefinition kept = Control(ComponentClass::Label, 41, 10, 40, 200, 16, "kept");
    kept.resID = 314;
    return Window(314, {filled, kept});
}

// A dialog with OK (1000), Cancel (990), Back on DialogClick (980) and a close button that
// is Cancel-kind and also calls DialogClick (1000).
WindowDefinition Dialog(int id) {
    // OK and Cancel have no handler and end a modal run through their kind alone; Back has no kind
    // and ends it through DialogClick. In each case the button's tag becomes ItemHit.
    ControlDefinition ok = Control(ComponentClass::Button, 1000, 10, 150, 60, 25, "OK");
    ok.buttonKind = ButtonKind::OK;
    ControlDefinition cancel = Control(ComponentClass::Button, 990, 80, 150, 60, 25, "Cancel");
    cancel.buttonKind = ButtonKind::Cancel;
    ControlDefinition back = Control(ComponentClass::Button, 980, 150, 150, 60, 25, "Back");
    back.onClick = DialogClick;
    return Window(id, {ok, cancel, back});
}
WindowDefinition Dialog223() {
    return Dialog(223);
}

WindowDefinition Notice798() {
    ControlDefinition close = Control(ComponentClass::Button, 1000, 10, 150, 60, 25, "&Close");
    close.buttonKind = ButtonKind::Cancel;
    // By its kind alone a Cancel button would report 990; the handler makes the run report this
    // button's own tag, 1000.
    close.onClick = DialogClick;
    return Window(798, {close});
}

// A floating answer window whose own button releases it.
WindowDefinition Answer342() {
    ControlDefinition next = Control(ComponentClass::Button, 970, 10, 10, 60, 25, "Next");
    // The window is disposed of while its own button's click is still running, so the form and the
    // button must outlive this call.
    next.onClick = [](TComponent*) { ToolboxCall(tbDisposeWindow, 342); };
    return Window(342, {next, Control(ComponentClass::Label, 41, 10, 50, 80, 16, "design")});
}

WindowDefinition Plain300() {
    // Even without controls the window has one component, the bevel that Window() puts first.
    return Window(300, {});
}
WindowDefinition Plain310() {
    return Window(310, {});
}

class WindowOpsTest : public ToolboxWindowTest {
  protected:
    void SetUp() override {
        // The base set-up resets the seams and globals, so it runs before the windows and titles
        // of this test are put in place.
        ToolboxWindowTest::SetUp();
        RegisterWindow(314, HelpWindow);
        RegisterWindow(223, Dialog223);
        RegisterWindow(798, Notice798);
        RegisterWindow(342, Answer342);
        RegisterWindow(300, Plain300);
        RegisterWindow(310, Plain310);
        InitWindowTitles();
    }
    // Runs window id modally; the responder acts on the form and returns 0.
    int ModalHit(int id, std::function<void(TForm&)> act) {
        // The window must be open before tbModalDialog runs it. The responder then takes the place
        // of the user, and ItemHit is read once the run has ended.
        Open(id);
        TestSeams().modalResponder = [act](TForm& form) {
            act(form);
            return 0;
        };
        ToolboxCall(tbModalDialog, id);
        return ToolboxGlobals.ItemHit;
    }
};

TEST_F(WindowOpsTest, OpenCreatesOnceHiddenFillsCaptionLabelsAndSetsTheTitle) {
    TForm* help = Open(314);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(CurrentWindow, help);
    EXPECT_FALSE(help->visible());
    EXPECT_EQ(WindowTitleOf(314), "");
    EXPECT_EQ(help->title(), "Tovalin");  // the program's name where the window has no title
    ToolboxCall(tbGetItem, 314, 0, 0, 40);
    ASSERT_NE(CurrentItem, nullptr);
    // Without this check an empty stored string would let the next comparison pass with a blank
    // caption.
    EXPECT_FALSE(GetIndString(314, 3).empty());
    EXPECT_EQ(CurrentItem->caption(), GetIndString(314, 3));
    ToolboxCall(tbGetItem, 314, 0, 0, 41);
    EXPECT_EQ(CurrentItem->caption(), "kept");

    // The window is shown and its caption changed, so the second open has something to undo: it
    // must hide the same form and fill the label again.
    help->show();
    ToolboxCall(tbGetItem, 314, 0, 0, 40);
    CurrentItem->setCaption("changed");
    EXPECT_EQ(Open(314), help);  // the second open reuses the window and hides it again
    EXPECT_FALSE(help->visible());
    ToolboxCall(tbGetItem, 314, 0, 0, 40);
    EXPECT_EQ(CurrentItem->caption(), GetIndString(314, 3));
    EXPECT_EQ(FormCount(314), 1);

    ASSERT_FALSE(WindowTitleOf(310).empty());
    EXPECT_EQ(Open(310)->title(), WindowTitleOf(310));
}

TEST_F(WindowOpsTest, IdsWithoutAWindowFindNothing) {
    EXPECT_EQ(Open(1234), nullptr);  // not in the catalogue
    EXPECT_EQ(Open(250), nullptr);   // catalogued, not defined yet
    // Looking up an item in a missing window clears CurrentItem and ItemIndex and shows no alert,
    // unlike the window operations tested next.
    ToolboxCall(tbGetItem, 1234, 0, 0, 41);
    EXPECT_EQ(CurrentItem, nullptr);
    EXPECT_EQ(ToolboxGlobals.ItemIndex, 0);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(WindowOpsTest, WindowOperationsOnAMissingWindowShowTheNotFoundBox) {
    Open(300);
    struct Case {
        std::int32_t op, id;
    };
    // The box prints the id as it was passed, sign included. Window 300 is open, yet -300 does not
    // find it: only tbOpenWindow is given negated ids here.
    for (const Case c :
         {Case{tbDisposeWindow, 999}, Case{tbSizeWindow, 999}, Case{tbMoveWindow, 999},
          Case{tbHideWindow, -220}, Case{tbGetWindowInfo, -300}}) {
        // Cleared on every pass, so that the count of 1 belongs to this operation alone.
        alerts.clear();
        ToolboxCall(c.op, c.id, 50, 50, 50);
        ASSERT_EQ(alerts.size(), 1u) << c.op;
        EXPECT_EQ(alerts[0], "Window " + std::to_string(c.id) + " not found etc");
    }
    EXPECT_EQ(FormCount(300), 1);
}

TEST_F(WindowOpsTest, ModalRunsSetTheItemHit) {
    // Builds a responder action that looks through the form's components for the button with this
    // tag and clicks it.
    auto click = [](int tag) {
        return [tag](TForm& form) {
            for (int i = 0; i < form.componentCount(); ++i)
                if (auto* b = qobject_cast<TButton*>(form.component(i)); b && b->tag() == tag)
                    b->click();
        };
    };
    EXPECT_EQ(ModalHit(223, click(1000)), 1000);
    // Closing the window counts as Cancel and reports 990.
    EXPECT_EQ(ModalHit(223, [](TForm& form) { SendClose(form); }), 990);
    EXPECT_EQ(ModalHit(223, click(980)), 980);
    EXPECT_EQ(ModalHit(798, click(1000)), 1000);  // Cancel-kind, but ended by DialogClick
    EXPECT_EQ(CurrentWindow->tag(), 798);
    // 55 is a marker: a run ended by mrDialog leaves ItemHit as it was, so code that sets mrDialog
    // must store the item itself.
    ToolboxGlobals.ItemHit = 55;
    EXPECT_EQ(ModalHit(223, [](TForm& form) { form.setModalResult(mrDialog); }), 55);
}

// Every top and left is a place on the screen, small ones too.
TEST_F(WindowOpsTest, MoveWindowPutsTheFrameWhereItIsAsked) {
    TForm* window = Open(300);
    // A known outer size makes the rectangle checked at the end predictable.
    ToolboxCall(tbSizeWindow, 300, 300, 200);
    ASSERT_EQ(window->width(), 300);
    ASSERT_EQ(window->height(), 200);
    struct Case {
        std::int32_t p5, p6, top, left;
    };
    for (const Case c :
         {Case{3, 1, 3, 1}, Case{2, 2, 2, 2}, Case{50, 70, 50, 70}, Case{1, 3, 1, 3}}) {
        // The fifth argument is the top and the sixth the left. The cases 3, 1 and 1, 3 would fail
        // if the two were swapped.
        ToolboxCall(tbMoveWindow, 300, 0, c.p5, c.p6);
        EXPECT_EQ(window->top(), c.top) << c.p5;
        EXPECT_EQ(window->left(), c.left) << c.p6;
    }
    ToolboxCall(tbGetWindowInfo, 300);
    // Rect runs left, top, right, bottom. The last move put the window at left 3, top 1, so with
    // 300 x 200 it ends at 303 and 201.
    EXPECT_EQ(ToolboxGlobals.ItemRect, (Rect{3, 1, 303, 201}));
    EXPECT_EQ(ToolboxGlobals.WindowItemCount, 1);
}

// Window sizes of the definitions are client sizes; tbSizeWindow sets the outer size.
TEST_F(WindowOpsTest, DefinitionsGiveClientSizesAndSizeWindowTheOuterSize) {
    TForm* window = Open(300);
    EXPECT_EQ(window->clientWidth(), 300);
    EXPECT_EQ(window->clientHeight(), 200);
    window->show();
    ToolboxCall(tbSizeWindow, 300, 420, 310);
    EXPECT_EQ(window->width(), 420);
    EXPECT_EQ(window->height(), 310);
    // The frame's width depends on the platform and may be 0, so the client width may equal the
    // outer width.
    EXPECT_LE(window->clientWidth(), 420);
}

TEST_F(WindowOpsTest, WindowReleasedByItsOwnButtonLeavesAtOnceAndReopensFresh) {
    TForm* answer = Open(342, 2);
    ToolboxCall(tbShowWindow, 342);
    ToolboxCall(tbGetItem, 342, 0, 0, 41);
    CurrentItem->setCaption("changed");
    ToolboxCall(tbSetTemplateItem, 342, 0, 0, 41);
    ToolboxCall(tbCloneItem);
    // The count includes the clone just made from label 41; a freshly built window must have one
    // component fewer.
    const int withClone = answer->componentCount();

    // A QPointer becomes null when its object is deleted, which makes the deferred deletion
    // visible further down.
    QPointer<TForm> old = answer;
    SendClick(*answer, QPoint(20, 20));  // its Next button disposes of it
    // The form must be gone from the search as soon as the click returns, without waiting for its
    // deletion.
    EXPECT_EQ(TApplication::instance().findForm(342), nullptr);
    ToolboxCall(tbGetWindowInfo, 342);
    EXPECT_EQ(alerts.back(), "Window 342 not found etc");
    TForm* fresh = Open(342, 2);
    // Compared before FlushDeletes: once the old form is deleted, old.data() is null and the check
    // would prove nothing.
    EXPECT_NE(fresh, old.data());
    FlushDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(fresh->componentCount(), withClone - 1);
    ToolboxCall(tbGetItem, 342, 0, 0, 41);
    EXPECT_EQ(CurrentItem->caption(), "design");
}

TEST_F(WindowOpsTest, EveryCallStartsByClearingFileChosen) {
    // FileChosen lasts only until the next ToolboxCall, whatever its operation, so a caller must
    // read it before calling again.
    for (std::int32_t op : {tbAlert, tbUpdateWindow, 12345}) {
        ToolboxGlobals.FileChosen = 1;
        ToolboxCall(op);
        EXPECT_EQ(ToolboxGlobals.FileChosen, 0) << op;
    }
}

// A repaint that the program asks for runs the paint handlers of the current window now.
TEST_F(WindowOpsTest, UpdateWindowPaintsTheCurrentWindowAtOnce) {
    TForm* window = Open(300);
    auto* box = new TPaintBox(window);
    box->setBounds(0, 0, 50, 50);
    int paints = 0;
    box->onPaint = [&](TComponent*) { ++paints; };
    window->show();
    ToolboxCall(tbUpdateWindow);
    EXPECT_EQ(paints, 1);
    ToolboxCall(tbUpdateWindow);
    // Nothing has changed since the first paint, so a second update must not paint again.
    EXPECT_EQ(paints, 1);
    // tbRedrawItem takes its item from CurrentItem. Together with the update that follows it adds
    // exactly one paint.
    CurrentItem = box;
    ToolboxCall(tbRedrawItem);
    ToolboxCall(tbUpdateWindow);
    EXPECT_EQ(paints, 2);
}

TEST_F(WindowOpsTest, SetWTitleTitlesTheCurrentWindow) {
    TForm* window = Open(300);
    // tbSetWTitle gets no id and no text: it titles CurrentWindow, which Open has set, with the
    // text in TheFileName.
    ToolboxGlobals.TheFileName = "Full sibs";
    ToolboxCall(tbSetWTitle);
    EXPECT_EQ(window->title(), "Full sibs");
}

}  // namespace
}  // namespace tvl
