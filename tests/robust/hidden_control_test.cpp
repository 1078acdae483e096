// A control hidden or disabled while its window is not active takes no keys once the window is
// active again, through the window system's own key path.
#include <QApplication>
#include <QCoreApplication>

#include "classlib/form.h"
#include "classlib/form_widgets.h"
#include "classlib/windowed_controls.h"
#include "real_input.h"
#include "robust_fixture.h"

namespace tvl::robust {
namespace {

// Checks that a button hidden or disabled while another window is active does not react to Space
// once its own window is active again. Click and Space first turn to the given window and then
// send it real mouse or key events; Space sends them to the widget TurnTo returns, not to the
// button by name. The test first proves that the button has the focus, since otherwise an
// unchanged click count would mean nothing.
class HiddenControl : public RobustTest {
  protected:
    void TearDown() override {
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RobustTest::TearDown();
    }
    void Click(TForm& form, QPoint at) {
        TurnTo(form.formWidget());
        RealMouse(form.formWidget(), at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
                  time += 500);
        RealMouse(form.formWidget(), at, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
                  time += 10);
    }
    void Space(TForm& form) {
        QWidget* target = TurnTo(form.formWidget());
        RealKey(target, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        RealKey(target, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    }
    // Moves forward with each mouse event, 500 before a press and 10 before its release, so the
    // events stay in order.
    int time = 1000;
};

TEST_F(HiddenControl, TakesNoKeysWhenItsWindowIsActiveAgain) {
    for (bool hide : {true, false}) {
        auto* bar = new TForm(210);
        bar->setClientSize(200, 80);
        auto* button = new TButton(bar);
        button->setBounds(10, 10, 80, 25);
        int clicks = 0;
        button->onClick = [&](TComponent*) { ++clicks; };
        auto* other = new TForm(753);
        other->setClientSize(200, 80);
        bar->show();
        other->show();
        // The point lies inside the button, so this is the first click and also gives it the
        // focus; Space then makes the second.
        Click(*bar, QPoint(20, 20));
        Space(*bar);
        ASSERT_EQ(clicks, 2) << "the focused button takes Space";
        // The other window has to be active before the button changes, because the case under test
        // is a change made in the background.
        TurnTo(other->formWidget());
        if (hide)
            button->hide();
        else
            button->setEnabled(false);
        Space(*bar);
        EXPECT_EQ(clicks, 2) << (hide ? "hidden" : "disabled");
        TApplication::instance().releaseForm(bar);
        TApplication::instance().releaseForm(other);
        // Carries out the deletion of both windows, so the second turn can create its own 210 and
        // 753.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace tvl::robust
