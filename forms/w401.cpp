// Window 401, the tutorial on measuring gene sharing: texts, example genotypes and case diagram.
#include <algorithm>

#include "forms/dialog_controls.h"
#include "forms/sharing_tutorial_windows.h"
#include "toolbox/events.h"
#include "toolbox/window_ids.h"
#include "tutorials/sharing_views.h"

namespace tvl {

using namespace dialog;

namespace w401 {
void C4_MoredetailClick(TComponent* sender) {
    DialogClick(sender);
}
void C5_BackClick(TComponent* sender) {
    DialogClick(sender);
}
void C3_CancelClick(TComponent* sender) {
    DialogClick(sender);
}
void Button2Click(TComponent* sender) {
    DialogClick(sender);
}
void C81_Click(TComponent* sender) {
    DialogClick(sender);
}
void Button1Click(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w401

namespace {

const FontSpec kBoldFont{"MS Sans Serif", 13, true};
const FontSpec kSubscriptFont{"MS Sans Serif", 10, false};
const QColor kNavy(0, 0, 128);

ControlDefinition Hidden(ControlDefinition control) {
    control.visible = false;
    return control;
}

ControlDefinition Centred(int tag, int left, int top, int width, int height,
                          const std::string& caption, FontSpec font = kTextFont) {
    ControlDefinition label = Label(tag, left, top, width, height, caption, font);
    label.alignment = TextAlignment::Center;
    return label;
}

// ---- texts above and beside the definitions ----

ControlDefinition DefinitionHeading(int tag, int top) {
    ControlDefinition heading = Label(tag, 11, top, 200, 16, "", kBoldFont);
    heading.fontColor = kNavy;
    return heading;
}

ControlDefinition QuestionButton(int tag, int top, NotifyHandler onClick) {
    ControlDefinition button = Button(tag, "?", 216, top, 22, std::move(onClick));
    button.height = 18;
    return button;
}

// ---- genotypes: "A" with a subscript digit ----

void AddAllele(std::vector<ControlDefinition>& controls, int letter, int digit, int left, int top,
               const std::string& number) {
    controls.push_back(Label(letter, left, top, 9, 16, "A"));
    controls.push_back(Label(digit, left + 9, top + 6, 8, 12, number, kSubscriptFont));
}

// Letter, digit, letter, digit Tags written as A<first> A<second>.
void AddGenotype(std::vector<ControlDefinition>& controls, const int (&tags)[4], int left, int top,
                 const std::string& first, const std::string& second) {
    AddAllele(controls, tags[0], tags[1], left, top, first);
    AddAllele(controls, tags[2], tags[3], left + 19, top, second);
}

// ---- the case diagram ----

constexpr int kColumnCentre[] = {260, 360, 460};
constexpr int kFirstGenotypeTop = 94, kSecondGenotypeTop = 118;
constexpr int kRelationshipTop = 178, kCoancestryTop = 250;

// A value as numerator over a bar over denominator, or a whole number when there is no
// denominator Tag.
void AddValue(std::vector<ControlDefinition>& controls, int centre, int top, int numerator, int bar,
              int denominator, const std::string& over, const std::string& under) {
    if (denominator == 0) {
        controls.push_back(Centred(numerator, centre - 10, top + 9, 20, 14, over));
        return;
    }
    controls.push_back(Centred(numerator, centre - 10, top, 20, 14, over));
    ControlDefinition line;
    line.kind = ComponentClass::Bevel;
    line.tag = bar;
    line.left = centre - 7;
    line.top = top + 15;
    line.width = 14;
    line.height = 2;
    controls.push_back(line);
    controls.push_back(Centred(denominator, centre - 10, top + 18, 20, 14, under));
}

struct CaseDesign {
    const char* genotype1[2];
    const char* genotype2[2];
    const char* coancestry[2];
    const char* relationship[2];
};

// The design state is that of the page on individuals that are not inbred.
constexpr CaseDesign kCaseDesigns[] = {
    {{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", ""}},
    {{"1", "2"}, {"1", "3"}, {"1", "4"}, {"1", "2"}},
    {{"1", "2"}, {"3", "4"}, {"0", ""}, {"0", ""}},
};

void AddCaseColumn(std::vector<ControlDefinition>& controls, int column) {
    const CaseColumnTags& tags = CaseColumn(column);
    const CaseDesign& design = kCaseDesigns[column];
    const int centre = kColumnCentre[column];
    controls.push_back(Centred(tags.title, centre - 30, 74, 60, 16, "Case"));
    AddGenotype(controls, tags.alleles1, centre - 14, kFirstGenotypeTop, design.genotype1[0],
                design.genotype1[1]);
    AddGenotype(controls, tags.alleles2, centre - 14, kSecondGenotypeTop, design.genotype2[0],
                design.genotype2[1]);
    AddValue(controls, centre, kCoancestryTop, tags.coancestryNumerator, tags.coancestryBar,
             tags.coancestryDenominator, design.coancestry[0], design.coancestry[1]);
    AddValue(controls, centre, kRelationshipTop, tags.relationshipNumerator, tags.relationshipBar,
             tags.relationshipDenominator, design.relationship[0], design.relationship[1]);
}

// Rows and the two values that stand where column 2 stands on the pages with inbred cases.
void AddCaseRows(std::vector<ControlDefinition>& controls) {
    const int left = kColumnCentre[1] - kColumnShift - 10;
    controls.push_back(Label(249, 11, kFirstGenotypeTop + 2, 120, 16, "Individual 1"));
    controls.push_back(Label(250, 11, kSecondGenotypeTop + 2, 120, 16, "Individual 2"));
    controls.push_back(Centred(251, left, kRelationshipTop + 9, 20, 14, "?"));
    controls.push_back(Centred(252, left, kCoancestryTop + 9, 20, 14, "1"));
    controls.push_back(Label(253, 11, kRelationshipTop + 12, 200, 16));
    controls.push_back(Label(254, 11, kCoancestryTop + 12, 200, 16));
}

// ---- the example: a parent and its offspring ----

void AddExampleGenotypes(std::vector<ControlDefinition>& controls) {
    ControlDefinition parent = Label(69, 30, 260, 80, 16, "Parent =");
    ControlDefinition offspring = Label(70, 30, 298, 80, 16, "Offspring =");
    parent.alignment = offspring.alignment = TextAlignment::Right;
    controls.push_back(parent);
    AddAllele(controls, 61, 63, 116, 258, "1");
    AddAllele(controls, 62, 64, 135, 258, "2");
    controls.push_back(offspring);
    AddAllele(controls, 65, 67, 116, 296, "1");
    AddAllele(controls, 66, 68, 135, 296, "3");
}

// The texts of the cases: four labels that first take item 1 of the case strings.
ControlDefinition CaseText(int tag, int top) {
    ControlDefinition text = Label(tag, 11, top, 516, 30);
    text.resID = 362;
    text.value = 1;
    return text;
}

// ---- page buttons: three places, shared by buttons that no view shows together ----
// The buttons that lead on to the next view ("More detail", "See examples", "Next") share the
// right-hand place, and no other button stands there, so that a double click on one of them
// never ends the tutorial or goes back on the view it leads to.

constexpr int kButtonTop = 404;

ControlDefinition PageButton(int tag, const std::string& caption, int left, NotifyHandler onClick,
                             ButtonKind kind = ButtonKind::Plain) {
    return Button(tag, caption, left, kButtonTop, 90, std::move(onClick), kind);
}

// ---- overlaps ----

std::vector<int> ShownIn(int view) {
    std::vector<int> shown = SharingViewOf(view).shown;
    const std::vector<int> row = TutorialButtonRow(view);
    shown.insert(shown.end(), row.begin(), row.end());
    return shown;
}

bool ShownTogether(int a, int b) {
    for (int view = kSharingOverview; view <= kSharingLastPage; ++view) {
        const std::vector<int> shown = ShownIn(view);
        if (std::count(shown.begin(), shown.end(), a) && std::count(shown.begin(), shown.end(), b))
            return true;
    }
    return false;
}

// Items of different views share the client area.
void AllowOverlapsAcrossViews(std::vector<ControlDefinition>& controls) {
    for (auto& control : controls) {
        if (control.tag == 0) continue;
        for (const auto& other : controls)
            if (other.tag != 0 && other.tag != control.tag &&
                !ShownTogether(control.tag, other.tag))
                control.mayOverlap.push_back(other.tag);
    }
}

}  // namespace

WindowDefinition W401Definition() {
    WindowDefinition window;
    window.id = win::SharingTutorial;
    window.caption = "W401";
    window.clientWidth = 538;
    window.clientHeight = 435;
    std::vector<ControlDefinition>& c = window.controls;
    c.push_back(Base());
    c.push_back(Label(41, 11, 8, 516, 24, "", kHeadingFont));

    // Overview, example and summary: the definitions.
    c.push_back(DefinitionHeading(81, 40));
    c.push_back(QuestionButton(91, 40, w401::C81_Click));
    c.push_back(Label(51, 11, 60, 516, 28));
    c.push_back(DefinitionHeading(82, 90));
    c.push_back(QuestionButton(92, 90, w401::Button1Click));
    c.push_back(Memo(84, 11, 110, 516, 64));
    ControlDefinition summary = Memo(83, 11, 91, 516, 82);
    summary.mayOverlap = {82, 84, 92};  // on the summary page they stand below it
    c.push_back(summary);
    c.push_back(Memo(86, 11, 178, 516, 150));

    // Example view.
    c.push_back(Memo(85, 11, 178, 516, 78));
    AddExampleGenotypes(c);
    c.push_back(Label(42, 11, 277, 516, 16));
    c.push_back(Label(43, 11, 315, 516, 16));
    c.push_back(Label(44, 11, 333, 516, 28));
    c.push_back(Label(45, 11, 363, 516, 28));

    // Page 2 and the coancestry box of pages 2 and 6.
    c.push_back(Memo(40, 11, 40, 516, 270));
    ControlDefinition box;
    box.kind = ComponentClass::CheckBox;
    box.tag = kCoancestryBox;
    box.left = 11;
    box.top = 320;
    box.width = 240;
    box.height = 20;
    box.caption = " Use coancestry coefficient";
    c.push_back(box);

    // Pages 3 to 5: the cases.
    c.push_back(CaseText(46, 38));
    c.push_back(CaseText(47, 144));
    c.push_back(CaseText(48, 216));
    c.push_back(CaseText(49, 290));
    for (int column = 0; column < 3; ++column) AddCaseColumn(c, column);
    AddCaseRows(c);

    ControlDefinition number = Label(kPageNumberLabel, 11, kButtonTop + 6, 20, 16);
    number.alignment = TextAlignment::Right;
    c.push_back(number);
    c.push_back(Label(kPageCountLabel, 34, kButtonTop + 6, 30, 16, "/ 6"));
    c.push_back(PageButton(970, "Cancel", 244, w401::C5_BackClick));
    c.push_back(PageButton(960, "See examples", 436, w401::C4_MoredetailClick));
    // Cancel beside Next on pages 3 to 5, OK on page 6, where it is the one that Enter presses.
    c.push_back(PageButton(980, "Cancel", 340, w401::C3_CancelClick, ButtonKind::Default));
    c.push_back(PageButton(990, "OK", 340, w401::Button2Click, ButtonKind::Default));
    c.push_back(PageButton(1000, "Next", 436, nullptr, ButtonKind::OK));

    for (std::size_t i = 1; i < c.size(); ++i) c[i] = Hidden(c[i]);
    AllowOverlapsAcrossViews(c);
    return window;
}

}  // namespace tvl
