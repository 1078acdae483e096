// Fixture of the calculation studies as a student runs them: presses on the symbols, the study
// bar's and the coefficient window's buttons, counts typed into the entries.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <string>
#include <vector>

#include "app/pedigree_windows.h"
#include "classlib/form_widgets.h"
#include "classlib/input_simulation.h"
#include "classlib/windowed_controls.h"
#include "tests/studies/calculation_fixture.h"
#include "tests/studies/pedigree_fixture.h"
#include "tests/studies/study_fixture.h"
#include "tests/studies/study_window_checks.h"
#include "toolbox/drawing.h"
#include "toolbox/toolbox_ops.h"

namespace tvl::test {

constexpr int kStudyBar = 210, kPathList = 220, kCoefficientWindow = 340;

const char* const kRelationshipRight = "Good!    Coefficient of relationship is";
const char* const kCoancestryRight = "Good!    Coefficient of coancestry is";
const char* const kInbreedingRight = "Good!    Inbreeding coefficient is";
const char* const kRefused =
    "Sorry.  There is a problem.  Would you like to try again, or for me to give you the "
    "answer?";

class CalculationStudyTest : public StudyTest {
  protected:
    // The command items of calculation mode that a study locks.
    static constexpr std::initializer_list<int> kStudyItems = {131, 132, 133, 134, 138, 139,
                                                               143, 144, 146, 148, 149, 150};

    // A press and release on a control, at its middle.
    void Click(int window, int tag) {
        TControl* control = Item(window, tag);
        ASSERT_NE(control, nullptr) << window << "/" << tag;
        ASSERT_TRUE(control->visible()) << window << "/" << tag;
        TForm* form = FindWindow(window);
        SendClick(*form, QPoint(control->left() + control->width() / 2,
                                control->top() + control->height() / 2));
    }
    void ClickIndividual(int i) {
        MouseAt(Centre(i));
        SendClick(*main, QPoint(Centre(i).h, Centre(i).v));
    }
    void ChoosePairByPresses(int p, int q) {
        ClickIndividual(p);
        ClickIndividual(q);
    }
    // Presses on the first individual, moves over the centres of the others, releases on the
    // last: the trace as the student drags it.
    void Drag(std::initializer_list<int> individuals) { DragAlong(std::vector<int>(individuals)); }
    void DragAlong(const std::vector<int>& individuals) {
        script.clear();
        for (int i : individuals) script.insert(script.end(), 2, {Centre(i), true});
        script.push_back({script.back().first, false});
        const Point start = Centre(individuals.front());
        SendMouse(*main, MouseAction::Press, QPoint(start.h, start.v));
        SendMouse(*main, MouseAction::Release, QPoint(start.h, start.v));
    }
    // Types into the entry of the power, as the keyboard does: everything selected, then the
    // characters.
    void Type(int power, const std::string& text) {
        TControl* entry = Item(kCoefficientWindow, 30 + power);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->visible()) << "power " << power;
        QWidget* widget = entry->widget();
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(widget, &selectAll);
        for (char c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(widget, &key);
        }
    }
    std::string Caption(int window, int tag) {
        TControl* item = Item(window, tag);
        return item ? item->caption() : "<none>";
    }
    bool Visible(int window, int tag) {
        TControl* item = Item(window, tag);
        return item && item->visible();
    }
    bool WindowShown(int window) {
        TForm* form = FindWindow(window);
        return form && form->visible();
    }
    std::vector<int> ShownPowers() {
        std::vector<int> shown;
        for (int k = 1; k <= 10; ++k)
            if (Visible(kCoefficientWindow, 30 + k)) shown.push_back(k);
        return shown;
    }
    // Whether the memo needs its scroll bar for the text it holds.
    bool Scrolls(int window, int tag) {
        QCoreApplication::processEvents();
        auto* memo = qobject_cast<QPlainTextEdit*>(Item(window, tag)->widget());
        return memo && memo->verticalScrollBar()->maximum() > 0;
    }
    std::string EntryText(int power) {
        return static_cast<TEdit*>(Item(kCoefficientWindow, 30 + power))->text();
    }

    // Information > Measuring gene sharing: More detail, Next, the box ticked on page 2, OK.
    void TickCoancestryInTheTutorial() {
        const auto scripted = TestSeams().modalResponder;
        int page = 0;
        TestSeams().modalResponder = [&](TForm& form) {
            if (form.tag() != 401) return int(mrCancel);
            ++page;
            if (page == 1) DialogClick(Item(401, 960));
            if (page == 2) return int(mrOk);
            if (page == 3) {
                static_cast<TCheckBox*>(Item(401, 920))->setChecked(true);
                DialogClick(Item(401, 990));
            }
            return 0;
        };
        ChooseMenu(164);
        TestSeams().modalResponder = scripted;
    }

    // First cousins' parents 3 and 4 are full sibs: pathways 3-1-4 and 3-2-4.
    void TraceTheSibsAndGoOn() {
        Drag({3, 1, 4});
        Drag({3, 2, 4});
        Click(kStudyBar, 650);  // Done
        Click(kStudyBar, 652);  // Next
        ASSERT_TRUE(WindowShown(kCoefficientWindow));
    }
    // The first-cousin pedigree's sibs 3 and 4 studied from the start to the coefficient window.
    void StudyTheSibs() {
        Load(1);
        Click(753, 910);
        ChoosePairByPresses(3, 4);
        TraceTheSibsAndGoOn();
    }
    // The sibs' relationship answered rightly, 2 terms at power 2.
    void AnswerTheSibs() {
        StudyTheSibs();
        Type(2, "2");
        Click(kCoefficientWindow, 674);
    }
    // The inbreeding of the cousins' child: chosen, both pathways traced, on to the coefficients.
    void TraceTheChildAndGoOn() {
        ClickIndividual(7);
        Drag({7, 5, 3, 1, 4, 6, 7});
        Drag({7, 5, 3, 2, 4, 6, 7});
        Click(kStudyBar, 650);  // Done
        Click(kStudyBar, 652);  // Next
        ASSERT_TRUE(WindowShown(kCoefficientWindow));
    }
    // The pedigree drawn afresh on the shown main window, an inbreeding study of the individual.
    void StudyInbreedingOnScreen(int individual) {
        RedrawIndividualSymbols();
        RedrawDescentLines();
        ToolboxCall(tbShowWindow, 753);
        Click(753, 920);
        ClickIndividual(individual);
        ASSERT_EQ(SharedData.Study.InbreedingStage, 2);
        QCoreApplication::processEvents();
    }
    // The drawing area as the main window shows it, symbols and frames included.
    QImage DrawingShown() {
        QCoreApplication::processEvents();
        const TControl* area = Item(DrawingAreaItem);
        return main->grabClient().copy(
            QRect(area->left(), area->top(), area->width(), area->height()));
    }
};

}  // namespace tvl::test
