// Every page of both tutorials as the student meets it: the texts put into labels and memos while
// the program runs fit them, and a double click on a button that leads on never lands on a
// button of the next page that does something else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "classlib/client_pixels.h"
#include "classlib/fonts.h"
#include "classlib/form_widgets.h"
#include "classlib/graphic_controls.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "tests/app/frame_fixture.h"
#include "tutorials/homozygosity_tutorial.h"
#include "tutorials/sharing_tutorial.h"

namespace tvl::test {
namespace {

TControl* Find(TForm& form, int tag) {
    for (int i = 0; i < form.componentCount(); ++i)
        if (auto* control = qobject_cast<TControl*>(form.component(i));
            control && control->tag() == tag)
            return control;
    return nullptr;
}

bool IsButton(const TControl& control) {
    return control.componentClass() == ComponentClass::Button ||
           control.componentClass() == ComponentClass::BitButton;
}

QRect Bounds(const TControl& control) {
    return QRect(control.left(), control.top(), control.width(), control.height());
}

// Whether the label's text, painted without the clip to its rectangle, leaves ink above or
// below it: the descenders of the last line that the rectangle cuts off, for one.
bool InkAboveOrBelow(Tlabelp& label) {
    constexpr int kMargin = 20;
    QImage ink(label.width() + 2 * kMargin, label.height() + 2 * kMargin, QImage::Format_RGB32);
    ink.fill(Qt::white);
    {
        QPainter painter(&ink);
        painter.translate(kMargin - label.left(), kMargin - label.top());
        label.paint(painter);
    }
    for (int y = 0; y < ink.height(); ++y) {
        if (y >= kMargin && y < kMargin + label.height()) continue;
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixel(x, y) != qRgb(255, 255, 255)) return true;
    }
    return false;
}

// The visible labels and memos whose text does not fit, as "window/Tag".
std::vector<std::string> TextsThatDoNotFit(TForm& form) {
    std::vector<std::string> unfit;
    const std::string where = std::to_string(form.tag()) + "/";
    for (int i = 0; i < form.componentCount(); ++i) {
        auto* control = qobject_cast<TControl*>(form.component(i));
        if (!control || !control->visible()) continue;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control->widget())) {
            if (memo->verticalScrollBar()->maximum() > 0)
                unfit.push_back(where + std::to_string(control->tag()) + " scrolls");
            continue;
        }
        auto* label = qobject_cast<Tlabelp*>(control);
        if (!label || label->caption().empty()) continue;
        const QFontMetrics metrics(ProgramFont(label->font()));
        const QString text = QString::fromStdString(label->caption());
        const int needed = label->wordWrap() ? metrics
                                                   .boundingRect(QRect(0, 0, label->width(), 10000),
                                                                 Qt::TextWordWrap, text)
                                                   .width()
                                             : metrics.horizontalAdvance(text);
        if (needed > label->width() || InkAboveOrBelow(*label))
            unfit.push_back(where + std::to_string(control->tag()) + " \"" + label->caption() +
                            "\"");
    }
    return unfit;
}

// The buttons that take the student on to the next page: "More detail", "See examples" and
// "Next"; "Finish" of the last homozygosity screen ends the tutorial.
bool LeadsOn(int window, int tag) {
    if (window == 376) return false;
    return tag == 1000 || (window == 401 && tag == 960);
}

// One page: the buttons it showed when it appeared, and the button that took the student on
// from it (0: none) with its place.
struct Page {
    int window = 0;
    std::string name;
    std::vector<std::pair<int, QRect>> buttons;
    int forward = 0;
    QRect forwardPlace;
};

class TutorialPagesTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestSeams().modalResponder = [this](TForm& form) { return Respond(form); };
    }

    // What the student does on a page: look, maybe act, and the button that ends the run.
    struct Step {
        int press;            // 1000 or 990: the modal result; else the button's Tag
        bool forward = true;  // the press leads on to the next page
        std::function<void(TForm&)> act = nullptr;
    };

    std::vector<Step> steps;
    std::vector<Page> pages;
    std::vector<std::string> unfit;
    std::vector<std::string> plainSquares;
    std::vector<bool> panelSides;

    // Left, top, right, bottom: whether the side of the radios' panel has a dark pixel at or
    // just outside the panel's edge, at its middle.
    void LookAtTheAnswerPanel(TForm& form) {
        QWidget* panel = Find(form, 43)->widget()->parentWidget();
        const QRect r(panel->mapTo(form.clientWidget(), QPoint(0, 0)), panel->size());
        const QImage pixels = ClientPixels(form, r.adjusted(-2, -2, 2, 2));
        auto dark = [&](int x, int y) { return qGray(pixels.pixel(x, y)) < 160; };
        const int w = pixels.width(), h = pixels.height();
        auto side = [&](auto at) {
            for (int d = 0; d <= 3; ++d)
                if (at(d)) return true;
            return false;
        };
        panelSides = {side([&](int d) { return dark(d, h / 2); }),
                      side([&](int d) { return dark(w / 2, d); }),
                      side([&](int d) { return dark(w - 1 - d, h / 2); }),
                      side([&](int d) { return dark(w / 2, h - 1 - d); })};
    }

    // Every visible button of the next page that stands where a page's forward button stood
    // leads on from that page too.
    void ExpectNoButtonUnderTheForwardClick() {
        for (std::size_t k = 0; k + 1 < pages.size(); ++k) {
            if (pages[k].forward == 0) continue;
            const QRect pressed = pages[k].forwardPlace;
            const Page& next = pages[k + 1];
            for (const auto& [tag, rect] : next.buttons)
                if (rect.intersects(pressed)) {
                    EXPECT_TRUE(LeadsOn(next.window, tag))
                        << "button " << tag << " of " << next.name << " stands where "
                        << pages[k].forward << " of " << pages[k].name << " was";
                }
        }
    }

  private:
    int Respond(TForm& form) {
        if (QWidget* window = form.formWidget()) window->show();
        QCoreApplication::processEvents();
        Page page{form.tag(), std::to_string(form.tag()), {}, 0, {}};
        if (TControl* title = Find(form, 41)) page.name += " \"" + title->caption() + "\"";
        for (int i = 0; i < form.componentCount(); ++i)
            if (auto* control = qobject_cast<TControl*>(form.component(i));
                control && control->visible() && IsButton(*control))
                page.buttons.emplace_back(control->tag(), Bounds(*control));
        for (const std::string& text : TextsThatDoNotFit(form))
            unfit.push_back(page.name + ": " + text);
        for (int i = 0; i < form.componentCount(); ++i)
            if (auto* control = qobject_cast<TControl*>(form.component(i));
                control && control->visible() &&
                (control->caption() == "p2" || control->caption() == "q2"))
                plainSquares.push_back(page.name + " " + std::to_string(control->tag()));
        if (steps.empty()) {
            pages.push_back(page);
            return mrCancel;
        }
        const Step step = steps.front();
        steps.erase(steps.begin());
        if (step.act) step.act(form);
        if (step.forward) {
            page.forward = step.press;
            if (TControl* button = Find(form, step.press)) page.forwardPlace = Bounds(*button);
        }
        pages.push_back(page);
        if (step.press == 1000) return mrOk;
        if (step.press == 990) return mrCancel;
        DialogClick(Find(form, step.press));
        return 0;
    }
};

// A click in the middle of a control, wherever its container puts it.
void Press(TForm& form, int tag) {
    TControl* control = Find(form, tag);
    ASSERT_NE(control, nullptr) << tag;
    QWidget* widget = control->widget();
    ASSERT_NE(widget, nullptr) << tag;
    SendClick(form, widget->mapTo(form.clientWidget(), widget->rect().center()));
}

TEST_F(TutorialPagesTest, MeasuringGeneSharingPageByPage) {
    steps = {
        {91, false},                                  // "?" on the overview: the definitions window
        {1000, false}, {960},                         // More detail
        {1000},                                       // Next
        {960},                                        // See examples
        {1000},        {1000}, {1000}, {980, false},  // OK on page 6 ends
    };
    SharedData.Tutorials.TutorialWindowOpen = 0;
    ShowSharingTutorial(1);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(unfit, std::vector<std::string>{});
    // The definitions window stands between the overview's two runs; the pages follow it.
    pages.erase(pages.begin(), pages.begin() + 2);
    ExpectNoButtonUnderTheForwardClick();
}

TEST_F(TutorialPagesTest, HomozygosityScreenByScreen) {
    steps = {
        {1000},
        {1000},
        {1000, true, [](TForm& form) { Press(form, 970); }},  // the table made up
        {980, false},                                         // back to the finished table
        {1000},                                               // window 383
        {1000},
        {1000, true,
         [this](TForm& form) {
             Press(form, 44);
             LookAtTheAnswerPanel(form);
         }},
        {1000, false, [](TForm& form) { Press(form, 950); }},  // Try frequency, then Finish
    };
    RunHomozygosityTutorial();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(unfit, std::vector<std::string>{});
    ExpectNoButtonUnderTheForwardClick();
    // The genotype terms read p² and q² on every screen, never p2 or q2.
    EXPECT_EQ(plainSquares, std::vector<std::string>{});
    // Screen 5's answer panel shows a dark line on each of its four sides.
    EXPECT_EQ(panelSides, (std::vector<bool>{true, true, true, true}));
}

}  // namespace
}  // namespace tvl::test
