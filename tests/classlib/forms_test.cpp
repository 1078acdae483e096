// Forms: the application's form list, release, modal results, keys and floating mode.
#include <QTimer>

#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "classlib/menu.h"
#include "classlib/seams.h"
#include "classlib/windowed_controls.h"
#include "classlib_fixture.h"

namespace tvl {
namespace {

using FormListTest = ClasslibTest;

TEST_F(FormListTest, FormsAreFoundInCreationOrderAndLeaveAtOnceWhenReleased) {
    auto* main = new TForm(753);
    auto* first = new TForm(300);
    auto* second = new TForm(300);
    auto& app = TApplication::instance();
    EXPECT_EQ(app.mainForm(), main);
    EXPECT_EQ(app.findForm(300), first);
    EXPECT_EQ(app.findForm(999), nullptr);

    QPointer<TForm> released = first;
    app.releaseForm(first);
    EXPECT_EQ(app.findForm(300), second);  // gone from the search before it is deleted
    EXPECT_FALSE(released.isNull());
    EXPECT_FALSE(released->visible());
    FlushDeletes();
    EXPECT_TRUE(released.isNull());
    EXPECT_EQ(app.forms(), (std::vector<TForm*>{main, second}));
}

TEST_F(FormListTest, ReleasedComponentLeavesTheListAtOnce) {
    auto* form = new TForm(400);
    auto* a = new TEdit(form);
    auto* b = new TEdit(form);
    QPointer<TEdit> gone = a;
    form->releaseComponent(a);
    EXPECT_EQ(form->componentCount(), 1);
    EXPECT_EQ(form->component(0), b);
    EXPECT_EQ(form->component(1), nullptr);
    EXPECT_EQ(form->component(-1), nullptr);
    EXPECT_EQ(form->indexOf(a), -1);
    FlushDeletes();
    EXPECT_TRUE(gone.isNull());
}

// ---- modal runs ----

class ModalTest : public ClasslibTest {
  protected:
    void SetUp() override {
        ClasslibTest::SetUp();
        form = new TForm(223);
        form->setClientSize(200, 120);
        ok = new TButton(form);
        ok->setKind(ButtonKind::OK);
        ok->setBounds(10, 80, 60, 25);
        cancel = new TButton(form);
        cancel->setKind(ButtonKind::Cancel);
        cancel->setBounds(80, 80, 60, 25);
        plain = new TButton(form);
        plain->setBounds(150, 80, 40, 25);
    }
    // Runs the form's real modal loop with the given action posted into it.
    int runWith(std::function<void()> action) {
        QTimer::singleShot(0, [action] { action(); });
        return form->showModal();
    }

  public:
    TForm* form = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
    TButton* plain = nullptr;
};

TEST_F(ModalTest, ResponderClicksGiveTheButtonsResults) {
    struct Case {
        const char* name;
        std::function<void(ModalTest&)> click;
        int expected;
    };
    const Case cases[] = {
        {"OK button", [](ModalTest& t) { t.ok->click(); }, mrOk},
        {"Cancel button", [](ModalTest& t) { t.cancel->click(); }, mrCancel},
        {"dialog button",
         [](ModalTest& t) {
             t.plain->onClick = [f = t.form](TComponent*) { f->setModalResult(mrDialog); };
             t.plain->click();
         },
         mrDialog},
        // A Cancel-kind button whose handler also ends the run as a dialog button.
        {"Close case",
         [](ModalTest& t) {
             t.cancel->onClick = [f = t.form](TComponent*) { f->setModalResult(mrDialog); };
             t.cancel->click();
         },
         mrDialog},
    };
    for (const auto& c : cases) {
        TestSeams().modalResponder = [&](TForm&) {
            c.click(*this);
            return mrNone;
        };
        EXPECT_EQ(form->showModal(), c.expected) << c.name;
        EXPECT_FALSE(form->inModalRun()) << c.name;
    }
}

TEST_F(ModalTest, RealLoopEndsByCloseBoxKeysAndButtons) {
    EXPECT_EQ(runWith([this] { SendClose(*form); }), mrCancel);
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(runWith([this] { SendClick(*form, QPoint(20, 90)); }), mrOk);
    EXPECT_EQ(runWith([this] { SendKey(*form, KeyCode::Escape); }), mrCancel);
    EXPECT_EQ(runWith([this] { SendKey(*form, KeyCode::Enter); }), mrOk);
}

// A floating window defined without a close box (a tool palette, a study bar) stays when the
// window manager asks it to close; one with a close box is hidden.
TEST_F(ModalTest, OnlyAWindowWithACloseBoxClosesFromOutsideOutsideAModalRun) {
    for (bool closeBox : {true, false}) {
        form->setCloseBox(closeBox);
        form->setFloating(true);
        form->show();
        SendClose(*form);
        EXPECT_EQ(form->visible(), !closeBox) << "close box " << closeBox;
        form->hide();
    }
    form->setCloseBox(false);
    plain->setModalResult(mrDialog);
    EXPECT_EQ(runWith([this] {
                  SendClose(*form);
                  QTimer::singleShot(0, [this] { plain->click(); });
              }),
              mrDialog);
}

TEST_F(ModalTest, EnterAndEscapeReachOnlyOkAndCancelKindButtons) {
    int plainClicks = 0;
    plain->onClick = [&](TComponent*) { ++plainClicks; };
    ok->setKind(ButtonKind::Plain);
    cancel->setKind(ButtonKind::Plain);
    form->setCloseBox(false);
    // Enter and Escape do nothing here; the plain button then ends the run.
    plain->setModalResult(mrDialog);
    const int result = runWith([this] {
        SendKey(*form, KeyCode::Enter);
        SendKey(*form, KeyCode::Escape);
        QTimer::singleShot(0, [this] { plain->click(); });
    });
    EXPECT_EQ(result, mrDialog);
    EXPECT_EQ(plainClicks, 1);
}

TEST_F(ModalTest, AFormInItsModalRunIsNotRunAgainFromInside) {
    int inner = -1;
    plain->onClick = [&](TComponent*) { inner = form->showModal(); };
    EXPECT_EQ(runWith([this] {
                  plain->click();
                  ok->click();
              }),
              mrOk);
    EXPECT_EQ(inner, mrCancel);
}

TEST_F(ModalTest, FormReleasedFromItsOwnButtonDuringTheRun) {
    QPointer<TForm> guard = form;
    ok->onClick = [this](TComponent*) { TApplication::instance().releaseForm(form); };
    runWith([this] { SendClick(*form, QPoint(20, 90)); });
    EXPECT_EQ(TApplication::instance().findForm(223), nullptr);
    FlushDeletes();
    EXPECT_TRUE(guard.isNull());
}

// ---- floating mode ----

TEST_F(FormListTest, FloatingFormKeepsItsVisibilityAndStaysAboveTheMainWindow) {
    auto* main = new TForm(753);
    main->show();
    auto* hidden = new TForm(210);
    auto* shown = new TForm(220);
    shown->show();
    hidden->setFloating(true);
    shown->setFloating(true);
    EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(shown->floating());
    EXPECT_EQ(shown->formWidget()->parentWidget(), main->formWidget());
}

TEST_F(FormListTest, ClientSizeExcludesTheMenuBarAndOuterSizeIncludesIt) {
    auto* form = new TForm(753);
    form->createMenu()->addMenu(102, 102, "File");
    form->setClientSize(400, 300);
    EXPECT_EQ(form->clientWidth(), 400);
    EXPECT_EQ(form->clientHeight(), 300);
    EXPECT_GT(form->height(), 300);
    form->setOuterSize(500, 400);
    EXPECT_EQ(form->width(), 500);
    EXPECT_EQ(form->height(), 400);
    EXPECT_LT(form->clientHeight(), 400);
    form->setLeft(30);
    form->setTop(40);
    EXPECT_EQ(form->left(), 30);
    EXPECT_EQ(form->top(), 40);
}

// A window moved while hidden, after it has been shown, lands where a shown one lands: its
// frame at the place asked, the client area inside the frame.
TEST_F(FormListTest, HiddenWindowShownBeforeIsMovedLikeAShownOne) {
    auto* main = new TForm(753);
    main->show();
    auto* shown = new TForm(220);
    auto* hidden = new TForm(221);
    for (TForm* form : {shown, hidden}) {
        form->setFloating(true);
        form->setLeft(40);
        form->setTop(50);
        form->show();
        QCoreApplication::processEvents();
    }
    hidden->hide();
    QCoreApplication::processEvents();
    for (TForm* form : {shown, hidden}) {
        form->setLeft(300);
        form->setTop(200);
    }
    hidden->show();
    QCoreApplication::processEvents();
    for (TForm* form : {shown, hidden}) {
        SCOPED_TRACE(form->tag());
        EXPECT_EQ(QPoint(form->left(), form->top()), QPoint(300, 200));
    }
    EXPECT_EQ(hidden->clientToGlobal(QPoint(0, 0)), shown->clientToGlobal(QPoint(0, 0)));
}

// Framed as a window manager frames them: a shown window's frame is its own, round its client
// area; a window not shown yet takes the frame of the shown windows, so that it lands with its
// frame where the program puts it, and a dialog stands centred by its frame.
TEST_F(FormListTest, WindowsNotShownYetTakeTheFrameOfTheShownOnes) {
    const QMargins frame(1, 20, 1, 1);
    TestSeams().windowManagerFrame = frame;
    auto* main = new TForm(753);
    main->show();
    main->setLeft(100);
    main->setTop(50);
    const auto frameOf = [](const TForm* form) {
        return QRect(form->left(), form->top(), form->width(), form->height());
    };
    EXPECT_EQ(frameOf(main),
              QRect(100, 50, main->formWidget()->width() + 2, main->formWidget()->height() + 21));
    EXPECT_EQ(main->formWidget()->geometry().topLeft(), QPoint(101, 70));
    auto* tool = new TForm(220);
    tool->setFloating(true);
    EXPECT_EQ(tool->frameMargins(), frame);
    tool->setLeft(300);
    tool->setTop(200);
    const QRect placed = frameOf(tool);
    tool->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(frameOf(tool), placed);
    EXPECT_EQ(placed.topLeft(), QPoint(300, 200));
    EXPECT_EQ(tool->formWidget()->geometry().topLeft(), QPoint(301, 220));
    auto* dialog = new TForm(223);
    dialog->makeDialog();
    dialog->show();
    const QPoint offCentre = frameOf(dialog).center() - frameOf(main).center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

// Just after a window shows, the window manager has not yet said what frame it drew: the window
// counts the frame it is about to get, and a move then puts that frame where it is asked for.
TEST_F(FormListTest, AWindowJustShownCountsTheFrameItIsAboutToGet) {
    const QMargins frame(1, 20, 1, 1);
    TestSeams().windowManagerFrame = frame;
    TestSeams().frameNotReported = [](std::int32_t tag) { return tag == 220; };
    auto* main = new TForm(753);
    main->show();
    auto* tool = new TForm(220);
    tool->setFloating(true);
    tool->show();
    EXPECT_EQ(tool->frameMargins(), frame);
    tool->setLeft(300);
    tool->setTop(200);
    TestSeams().frameNotReported = nullptr;  // now the window manager reports the frame
    EXPECT_EQ(QPoint(tool->left(), tool->top()), QPoint(300, 200));
    EXPECT_EQ(tool->formWidget()->geometry().topLeft(), QPoint(301, 220));
}

// ---- dialogs ----

// A dialog's layout is fixed: the user can neither resize nor maximize it, nor minimize it
// apart from its program; its close button is there only with a close box. The program still
// sizes it.
TEST_F(FormListTest, DialogKeepsItsSizeAndOffersOnlyItsCloseBox) {
    new TForm(753);
    for (bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox);
        auto* dialog = new TForm(300);
        dialog->setCloseBox(closeBox);
        dialog->setClientSize(300, 200);
        dialog->makeDialog();
        QWidget* widget = dialog->formWidget();
        const Qt::WindowFlags flags = widget->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
        EXPECT_EQ(widget->minimumSize(), QSize(300, 200));
        EXPECT_EQ(widget->maximumSize(), QSize(300, 200));
        dialog->setClientSize(320, 180);
        EXPECT_EQ(widget->size(), QSize(320, 180));
        dialog->setOuterSize(340, 160);
        EXPECT_EQ(widget->size(), QSize(340, 160));
        EXPECT_EQ(widget->maximumSize(), QSize(340, 160));
    }
}

TEST_F(FormListTest, MinimizedDialogComesBackWithTheMainWindow) {
    auto* main = new TForm(753);
    main->show();
    auto* dialog = new TForm(225);
    dialog->makeDialog();
    dialog->show();
    // A window manager takes the main window down with its dialog.
    main->formWidget()->showMinimized();
    dialog->formWidget()->showMinimized();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->formWidget()->isMinimized());
    EXPECT_FALSE(main->formWidget()->isMinimized());
    EXPECT_TRUE(dialog->visible());
}

}  // namespace
}  // namespace tvl
