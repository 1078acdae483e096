// Fixtures of the placement tests of a calculation study: the stored pedigrees as the chooser
// sets them up, the questions asked on the way recorded with their frames, and the main window
// moved about the screen.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/studies/calculation_study_fixture.h"

namespace tvl::test {

// ---- windows over the individuals of a study ----

class CalculationWindowPlaceTest : public CalculationStudyTest {
  protected:
    void SetUp() override {
        CalculationStudyTest::SetUp();
        RecordAskedWindows(asked);
    }

    // Stored pedigree k set up as the chooser does it. Drawn low, as a student may draw it in
    // the editor, its generations stand closer together and its lowest symbols just above the
    // command buttons.
    void SetUpStored(int k, bool low) {
        SharedData.App.ChooserChoice = k;
        SharedData.App.ProceedFlag = 1;
        SetUpPedigree(false);
        asked.clear();
        if (!low) return;
        PedigreeData& ped = SharedData.Pedigree;
        int lowest = 0;
        for (int i = 1; i <= ped.IndividualCount; ++i)
            lowest = std::max(lowest, ped.IndividualBox[i].bottom);
        const int bottom = Item(910)->top() - 10;
        for (int i = 1; i <= ped.IndividualCount; ++i) {
            Rect& box = ped.IndividualBox[i];
            OffsetRect(box, 0, bottom - (lowest - box.bottom) * 2 / 3 - box.bottom);
        }
        RedrawIndividualSymbols();
        DrawDescentLines();
    }

    // Traces every pathway of the choice as the finder gives it, then "Done" and "Next".
    void TraceAllAndGoOn() {
        const PathwayTables& t = SharedData.Pathways;
        for (int n = 1; n <= StoredPathwayCount(t); ++n) {
            script.clear();
            for (int k = 1; k <= t.PathwayLength[n]; ++k)
                script.insert(script.end(), 2, {Centre(t.ComputedPathways[n][k]), true});
            script.push_back({script.back().first, false});
            const Point start = script.front().first;
            SendMouse(*main, MouseAction::Press, QPoint(start.h, start.v));
            SendMouse(*main, MouseAction::Release, QPoint(start.h, start.v));
        }
        Click(kStudyBar, 650);
        Click(kStudyBar, 652);
        ASSERT_TRUE(WindowShown(kCoefficientWindow));
    }

    // The questions asked since the last look and the coefficient window, when shown.
    void ExpectWindowsClearOf(std::initializer_list<int> individuals) {
        for (const auto& [window, frame] : asked)
            EXPECT_EQ(CoveredBy(frame, *main, individuals), "") << "window " << window;
        asked.clear();
        if (!WindowShown(kCoefficientWindow)) return;
        std::vector<QRect> pathList;
        if (WindowShown(kPathList)) pathList.push_back(FrameOf(*FindWindow(kPathList)));
        EXPECT_EQ(CoveredBy(FrameOf(*FindWindow(kCoefficientWindow)), *main, individuals, pathList),
                  "")
            << "window 340";
    }

    std::vector<std::pair<int, QRect>> asked;
};

class MovedMainWindowTest : public CalculationWindowPlaceTest,
                            public ::testing::WithParamInterface<MainWindowPlace> {
  protected:
    void SetUp() override {
        CalculationWindowPlaceTest::SetUp();
        PlaceMainWindow(*main, GetParam());
    }

    // The individual's centre on the screen, where it lies in the part of the drawing area
    // that the screen shows.
    bool CentreOnScreen(int i, QPoint& point) {
        point = main->clientToGlobal(QPoint(Centre(i).h, Centre(i).v));
        return VisibleDrawingArea(*main).contains(point);
    }
};

}  // namespace tvl::test
