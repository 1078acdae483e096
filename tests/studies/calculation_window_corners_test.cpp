// Where each window of a calculation study stands, by its frame's top-left corner, with the main
// window at each place of the moved-main-window table: on the screen, clear of the individuals the
// step asks about, of the study bar and of the menu bar.
#include "tests/studies/calculation_window_place_fixture.h"

namespace tvl::test {
namespace {

// The windows in the order the study opens them.
const char* const kWindows[] = {
    "study bar, inbreeding",
    "path list, inbreeding of 7",
    "clue question",
    "coefficient window, inbreeding of 7",
    "coancestry question, 5 and 7",
    "path list, 5 and 7",
    "question on more than 20 pathways, sib mating",
    "study bar, one column",
    "study bar, pedigree drawn low",
};

// Measured with the frame of a common window manager (1 pixel at the sides and the bottom, a
// 20-pixel title bar) and judged by the checks of the other placement tests.
const CornerTable& ExpectedCorners() {
    // clang-format off
    static const CornerTable corners = {
        {"where the program puts it",
         {{86, 408}, {524, 38}, {302, 348}, {202, 422}, {292, 348},
          {526, 38}, {302, 367}, {36, 470}, {36, 175}}},
        {"where the program puts it, large screen",
         {{86, 408}, {524, 38}, {303, 348}, {203, 590}, {293, 348},
          {526, 38}, {303, 367}, {36, 470}, {36, 175}}},
        {"moved right and down",
         {{286, 558}, {724, 188}, {501, 498}, {589, 632}, {491, 498},
          {724, 188}, {501, 517}, {234, 620}, {234, 325}}},
        {"moved right and down, small screen",
         {{236, 508}, {674, 138}, {376, 448}, {52, 60}, {366, 448},
          {674, 138}, {376, 253}, {184, 570}, {184, 275}}},
        {"menu bar ending at 600",
         {{521, 587}, {524, 144}, {302, 597}, {202, 423}, {292, 547},
          {526, 144}, {302, 597}, {364, 587}, {36, 587}}},
        {"menu bar below the screen",
         {{86, 587}, {524, 325}, {302, 597}, {202, 423}, {292, 547},
          {526, 325}, {302, 597}, {36, 587}, {36, 587}}},
        {"low on a large screen",
         {{125, 843}, {624, 581}, {401, 694}, {301, 236}, {404, 644},
          {624, 581}, {401, 706}, {462, 735}, {134, 735}}},
        {"near the right edge",
         {{686, 508}, {999, 364}, {729, 448}, {305, 163}, {719, 448},
          {999, 364}, {729, 467}, {634, 570}, {634, 275}}},
        {"partly past the left edge",
         {{5, 508}, {374, 138}, {242, 398}, {308, 582}, {242, 373},
          {376, 138}, {270, 398}, {214, 275}, {5, 275}}},
        {"past the right edge",
         {{610, 408}, {329, 38}, {563, 348}, {402, 422}, {553, 348},
          {329, 38}, {563, 367}, {558, 470}, {558, 175}}},
        {"past the right edge, large screen",
         {{866, 408}, {585, 38}, {819, 348}, {658, 590}, {809, 348},
          {585, 38}, {819, 367}, {814, 470}, {814, 175}}},
        {"low",
         {{521, 587}, {524, 144}, {302, 507}, {202, 378}, {306, 482},
          {526, 144}, {302, 507}, {364, 587}, {36, 587}}},
        {"made small",
         {{170, 377}, {671, 138}, {260, 234}, {49, 32}, {250, 97},
          {671, 138}, {260, 253}, {147, 275}, {184, 275}}},
        {"made small, large screen",
         {{420, 577}, {921, 338}, {510, 434}, {299, 232}, {500, 297},
          {921, 338}, {510, 453}, {397, 475}, {434, 475}}},
        {"wide screen",
         {{86, 408}, {524, 38}, {303, 348}, {203, 422}, {293, 348},
          {526, 38}, {303, 367}, {36, 470}, {36, 175}}},
        {"wide screen, past the right edge",
         {{952, 408}, {671, 38}, {905, 348}, {49, 422}, {895, 348},
          {671, 38}, {905, 367}, {900, 470}, {900, 175}}},
        {"wide screen, low",
         {{196, 587}, {695, 325}, {472, 434}, {73, 242}, {475, 384},
          {695, 325}, {472, 448}, {533, 475}, {205, 475}}},
        {"wide screen, made small",
         {{383, 421}, {884, 182}, {473, 278}, {262, 76}, {463, 141},
          {884, 182}, {473, 297}, {360, 319}, {397, 319}}},
    };
    // clang-format on
    return corners;
}

class WindowCornersTest : public MovedMainWindowTest {
  protected:
    void Record(const char* window, const QRect& frame) {
        seen.push_back({window, frame.topLeft()});
    }
    void Record(const char* window, int tag) { Record(window, FrameOf(*FindWindow(tag))); }
    // The one question asked since the last look, which leaves the individuals free.
    void RecordAsked(const char* window, std::initializer_list<int> individuals) {
        ASSERT_EQ(asked.size(), 1u) << window;
        Record(window, asked[0].second);
        ExpectWindowsClearOf(individuals);
    }
    // The path list leaves the studied individuals and the study bar free.
    void ExpectPathListClear(std::initializer_list<int> studied) {
        const QRect list = FrameOf(*FindWindow(kPathList));
        EXPECT_EQ(CoveredBy(list, *main, studied, {FrameOf(*FindWindow(kStudyBar))}), "");
    }

    std::vector<Corner> seen;
};

// The first cousins' child and the cousins studied to the coefficient window, the clue question
// on the way, the question on more than 20 pathways for a pair of the sib-mating pedigree, and
// the study bar beside a pedigree drawn in one column and one drawn low: each window stands at
// its corner and leaves the choice free, and a trace started on the child with the mouse is taken.
TEST_P(WindowCornersTest, EachWindowOfAStudyStandsAtItsCornerClearOfTheChoice) {
    SetUpStored(1, false);
    ChooseStudy(920);
    Record(kWindows[0], kStudyBar);
    ClickIndividual(7);
    ASSERT_EQ(SharedData.Study.InbreedingStage, 2);
    Record(kWindows[1], kPathList);
    ExpectPathListClear({7});
    if (QPoint centre; CentreOnScreen(7, centre))
        EXPECT_EQ(WindowOver(centre, {kStudyBar, kPathList}), 0);
    Drag({7, 5, 3, 1, 4, 6, 7});
    EXPECT_EQ(SharedData.Pathways.numpaths, 1);
    Click(kStudyBar, 650);  // too early: the clue is offered
    asked.clear();
    Click(kStudyBar, 651);
    RecordAsked(kWindows[2], {7});
    Click(kStudyBar, 650);
    Click(kStudyBar, 652);
    ASSERT_TRUE(WindowShown(kCoefficientWindow));
    Record(kWindows[3], kCoefficientWindow);
    ExpectWindowsClearOf({7});
    ChooseStudy(920);

    ChooseStudy(910);
    SharedData.Study.UseCoancestry = 0;
    AnswerModals({990});  // on with coancestry
    ChoosePairByPresses(5, 7);
    RecordAsked(kWindows[4], {5, 7});
    Record(kWindows[5], kPathList);
    ExpectPathListClear({5, 7});
    TraceAllAndGoOn();
    ExpectWindowsClearOf({5, 7});
    ChooseStudy(910);

    SetUpStored(2, false);
    ChooseStudy(910);
    SharedData.Study.UseCoancestry = 1;
    AnswerModals({990});
    ChoosePairByPresses(9, 10);
    RecordAsked(kWindows[6], {9, 10});
    ChooseStudy(910);

    for (const auto& [k, low, window] :
         {std::tuple{4, false, kWindows[7]}, {1, true, kWindows[8]}}) {
        SetUpStored(k, low);
        ChooseStudy(910);
        Record(window, kStudyBar);
        EXPECT_EQ(ButtonsUnder(kStudyBar), std::vector<int>{});
        ChooseStudy(910);
    }

    ExpectCorners(seen, ExpectedCorners(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Places, WindowCornersTest, ::testing::ValuesIn(MainWindowPlaces()));

}  // namespace
}  // namespace tvl::test
