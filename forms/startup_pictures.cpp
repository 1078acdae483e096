// The pictures of the start-up and information windows, drawn with the toolbox drawing routines.
#include "forms/startup_pictures.h"

#include <initializer_list>
#include <utility>

#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_factory.h"

namespace tvl {

namespace {

// ---- a small drawing kit in picture coordinates ----

const RGBColor kBlack{0, 0, 0};
const RGBColor kRed{-1, 0, 0};
const RGBColor kBlue{0, 0, -1};
const RGBColor kGreen{0, -26000, 0};
const RGBColor kYellow{-1, -10000, 0};
const RGBColor kPurple{-26000, 0, -26000};
const RGBColor kPale{-3000, -3000, -8000};

// Drawing positions are window client coordinates; the picture's own origin is added. In
// simulation pictures the symbols are white boxes, a female's with rounded corners, as the
// main window draws them in simulation mode.
struct Sketch {
    int x0 = 0, y0 = 0;
    bool simulation = false;

    Rect At(int l, int t, int r, int b) const { return {x0 + l, y0 + t, x0 + r, y0 + b}; }
    void Line(int h1, int v1, int h2, int v2, const RGBColor& colour = kBlack, int pen = 1) const {
        RGBForeColor(colour);
        PenSize(pen, pen);
        MoveTo(x0 + h1, y0 + v1);
        LineTo(x0 + h2, y0 + v2);
        PenSize(1, 1);
    }
    // A male's square or a female's oval, filled pale and framed in black.
    void Symbol(bool male, int h, int v, int size) const {
        const Rect r = At(h, v, h + size, v + size);
        if (simulation) {
            RGBForeColor(kBlack);
            PenSize(2, 2);
            if (male)
                FrameRect(r);
            else
                FrameRoundRect(r, size / 2, size / 2);
            PenSize(1, 1);
            return;
        }
        RGBForeColor(kPale);
        if (male)
            FillRect(r, kSolidPattern);
        else
            FillOval(r, kSolidPattern);
        RGBForeColor(kBlack);
        PenSize(2, 2);
        if (male)
            FrameRect(r);
        else
            FrameOval(r);
        PenSize(1, 1);
    }
    // Two chromosome bars inside a symbol of the given size.
    void Alleles(int h, int v, int size, const RGBColor& maternal, const RGBColor& paternal) const {
        const int barTop = v + size / 4, barBottom = v + size - size / 4;
        const int mid = h + size / 2;
        RGBForeColor(maternal);
        FillRect(At(mid - 6, barTop, mid - 2, barBottom), kSolidPattern);
        RGBForeColor(paternal);
        FillRect(At(mid + 2, barTop, mid + 6, barBottom), kSolidPattern);
    }
    // The one chromosome bar of a haploid individual.
    void Allele(int h, int v, int size, const RGBColor& colour) const {
        const int mid = h + size / 2;
        RGBForeColor(colour);
        FillRect(At(mid - 2, v + size / 4, mid + 2, v + size - size / 4), kSolidPattern);
    }
    // A line of descent from the bottom middle of a parent to the top middle of a child.
    void Descent(int ph, int pv, int ch, int cv, int size, const RGBColor& colour = kBlack,
                 int pen = 1) const {
        Line(ph + size / 2, pv + size, ch + size / 2, cv, colour, pen);
    }
};

// Begins drawing on a picture of the window; the sketch's origin is the picture's corner.
Sketch BeginPicture(TForm* window, int item) {
    BeginFormItemPicture(window->tag(), item);
    return {ToolboxGlobals.ItemRect.left, ToolboxGlobals.ItemRect.top};
}

void EndPicture(TForm* window, int item) {
    EndFormItemPicture(window->tag(), item, true);
}

struct Person {
    bool male;
    int h, v;
};

// A pedigree in the genetical representation: symbols and their lines of descent.
void DrawPedigree(const Sketch& s, std::initializer_list<Person> people,
                  std::initializer_list<std::pair<int, int>> lines, int size,
                  std::initializer_list<std::pair<int, int>> traced = {}) {
    const Person* p = people.begin();
    for (auto [parent, child] : lines)
        s.Descent(p[parent].h, p[parent].v, p[child].h, p[child].v, size);
    for (auto [parent, child] : traced)
        s.Descent(p[parent].h, p[parent].v, p[child].h, p[child].v, size, kRed, 3);
    for (const Person& person : people) s.Symbol(person.male, person.h, person.v, size);
}

// ---- the first-cousin pedigree: grandparents, their two children with their mates, the
// cousins and the cousins' child ----

void DrawCousinPedigree(const Sketch& s, int size) {
    DrawPedigree(s,
                 {{false, 50, 4},
                  {true, 110, 4},  // 0, 1 grandparents
                  {true, 6, 50},
                  {false, 50, 50},  // 2 mate, 3 daughter
                  {true, 110, 50},
                  {false, 154, 50},  // 4 son, 5 mate
                  {true, 28, 96},
                  {false, 132, 96},  // 6, 7 cousins
                  {true, 80, 142}},  // 8 their child
                 {{0, 3}, {1, 3}, {0, 4}, {1, 4}, {2, 6}, {3, 6}, {4, 7}, {5, 7}, {6, 8}, {7, 8}},
                 size);
}

}  // namespace

// ---- windows ----

void DrawWelcomePictures(TForm* window) {
    Sketch s = BeginPicture(window, 63);
    DrawPedigree(s, {{true, 4, 4}, {false, 36, 4}, {true, 20, 40}}, {{0, 2}, {1, 2}}, 22);
    EndPicture(window, 63);

    // Two relatives carrying copies of one ancestral allele (red).
    s = BeginPicture(window, 61);
    s.Symbol(true, 8, 14, 44);
    s.Alleles(8, 14, 44, kRed, kBlue);
    s.Symbol(false, 72, 14, 44);
    s.Alleles(72, 14, 44, kGreen, kRed);
    s.Line(30, 64, 94, 64, kRed, 2);
    EndPicture(window, 61);

    // One inbred individual whose two alleles are identical by descent.
    s = BeginPicture(window, 62);
    s.Symbol(false, 38, 14, 44);
    s.Alleles(38, 14, 44, kRed, kRed);
    EndPicture(window, 62);
}

// Simulation: coloured chromosomes passed from the parents to their child.
void DrawSimulationPicture(TForm* window, int item) {
    Sketch s = BeginPicture(window, item);
    s.simulation = true;
    DrawPedigree(s, {{false, 10, 6}, {true, 86, 6}, {true, 48, 70}}, {{0, 2}, {1, 2}}, 40);
    s.Alleles(10, 6, 40, kRed, kBlue);
    s.Alleles(86, 6, 40, kYellow, kPurple);
    s.Alleles(48, 70, 40, kBlue, kYellow);
    EndPicture(window, item);
}

// Calculation: a pathway traced through a common ancestor.
void DrawCalculationPicture(TForm* window, int item) {
    Sketch s = BeginPicture(window, item);
    DrawPedigree(s, {{false, 48, 6}, {true, 10, 70}, {false, 86, 70}}, {{0, 1}, {0, 2}}, 36,
                 {{0, 1}, {0, 2}});
    EndPicture(window, item);
}

void DrawModePictures(TForm* window) {
    DrawSimulationPicture(window, 61);
    DrawCalculationPicture(window, 62);
}

void DrawInformationPictures(TForm* window) {
    DrawSimulationPicture(window, 51);
    DrawCalculationPicture(window, 52);

    // Inbreeding: half-sibs mated; their child carries two copies of one allele of the
    // common parent.
    Sketch s = BeginPicture(window, 54);
    DrawPedigree(s, {{true, 48, 2}, {false, 10, 40}, {true, 86, 40}, {false, 48, 78}},
                 {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, 34);
    s.Alleles(48, 2, 34, kRed, kBlue);
    s.Alleles(10, 40, 34, kGreen, kRed);
    s.Alleles(86, 40, 34, kRed, kYellow);
    s.Alleles(48, 78, 34, kRed, kRed);
    EndPicture(window, 54);

    // Haplo-diploidy: a diploid mother and a haploid father; their daughter has a set from
    // each, their son only a set from his mother.
    s = BeginPicture(window, 55);
    s.simulation = true;
    DrawPedigree(s, {{false, 8, 4}, {true, 94, 4}, {true, 8, 74}, {false, 60, 74}},
                 {{0, 2}, {0, 3}, {1, 3}}, 34);
    s.Alleles(8, 4, 34, kRed, kBlue);
    s.Allele(94, 4, 34, kYellow);
    s.Allele(8, 74, 34, kRed);
    s.Alleles(60, 74, 34, kBlue, kYellow);
    EndPicture(window, 55);
}

void DrawBuiltInPedigreePictures(TForm* window) {
    Sketch s = BeginPicture(window, 61);
    DrawCousinPedigree(s, 24);
    EndPicture(window, 61);

    // A freely drawn pedigree: a mother mated to her son, half-sibs and a self-fertilising
    // hermaphrodite drawn as a female.
    s = BeginPicture(window, 62);
    DrawPedigree(s,
                 {{false, 20, 4},
                  {true, 84, 4},
                  {true, 140, 4},
                  {true, 20, 56},
                  {false, 84, 56},
                  {false, 140, 56},
                  {false, 52, 108},
                  {true, 112, 108},
                  {false, 112, 150}},
                 {{0, 3},
                  {1, 3},
                  {0, 4},
                  {1, 4},
                  {0, 5},
                  {2, 5},
                  {0, 6},
                  {3, 6},
                  {4, 7},
                  {5, 7},
                  {7, 8},
                  {6, 8}},
                 24);
    EndPicture(window, 62);
}

// The guided tour's help: the first-cousin pedigree that the tour walks through.
void DrawTourHelpPicture(TForm* window) {
    Sketch s = BeginPicture(window, 61);
    DrawCousinPedigree(s, 24);
    EndPicture(window, 61);
}

void DrawAboutPicture(TForm* window) {
    Sketch s = BeginPicture(window, 61);
    DrawPedigree(s, {{false, 10, 8}, {true, 52, 8}, {true, 10, 54}, {false, 52, 54}},
                 {{0, 2}, {1, 2}, {0, 3}, {1, 3}}, 30, {{0, 2}, {0, 3}});
    s.Alleles(10, 54, 30, kRed, kBlue);
    s.Alleles(52, 54, 30, kRed, kGreen);
    EndPicture(window, 61);
}

}  // namespace tvl
