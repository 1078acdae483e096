// The two pictures of window 260: one pedigree in the conventional and in the genetical drawing.
#include "app/representing_pictures.h"

#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// The same family in both pictures: a mother and a father with a daughter and a son, each
// symbol placed by its centre in the 270 x 200 picture.
struct Member {
    bool male;
    int h, v;
};
constexpr Member kMother{false, 85, 50};
constexpr Member kFather{true, 185, 50};
constexpr Member kChildren[] = {{false, 85, 150}, {true, 185, 150}};

// Symbols of the conventional drawing: a square for a male, a circle for a female.
constexpr int kSymbolHalf = 12;
// Boxes of the genetical drawing, as the program draws its individuals.
constexpr int kBoxHalfWidth = 26;
constexpr int kBoxHalfHeight = 14;

// The item's top-left corner, to which the frame coordinates are added.
Point Origin() {
    return Point{ToolboxGlobals.ItemRect.left, ToolboxGlobals.ItemRect.top};
}

Rect Around(Point o, const Member& m, int halfWidth, int halfHeight) {
    return Rect{o.h + m.h - halfWidth, o.v + m.v - halfHeight, o.h + m.h + halfWidth,
                o.v + m.v + halfHeight};
}

void Line(Point o, int h1, int v1, int h2, int v2) {
    MoveTo(o.h + h1, o.v + v1);
    LineTo(o.h + h2, o.v + v2);
}

void ConventionalSymbol(Point o, const Member& m) {
    const Rect r = Around(o, m, kSymbolHalf, kSymbolHalf);
    if (m.male)
        FrameRect(r);
    else
        FrameOval(r);
}

void GeneticalSymbol(Point o, const Member& m) {
    const Rect r = Around(o, m, kBoxHalfWidth, kBoxHalfHeight);
    if (m.male)
        FrameRect(r);
    else
        FrameRoundRect(r, 16, 16);
}

// Parents joined by a mating line; the offspring hang from one sibship line below it.
void DrawConventional() {
    BeginFormItemPicture(win::RepresentingPedigrees, ConventionalPictureItem);
    const Point o = Origin();
    PenSize(1, 1);
    ConventionalSymbol(o, kMother);
    ConventionalSymbol(o, kFather);
    const int mid = (kMother.h + kFather.h) / 2;
    Line(o, kMother.h + kSymbolHalf, kMother.v, kFather.h - kSymbolHalf, kFather.v);
    const int sibship = (kMother.v + kChildren[0].v) / 2;
    Line(o, mid, kMother.v, mid, sibship);
    Line(o, kChildren[0].h, sibship, kChildren[1].h, sibship);
    for (const Member& child : kChildren) {
        Line(o, child.h, sibship, child.h, child.v - kSymbolHalf);
        ConventionalSymbol(o, child);
    }
    EndFormItemPicture(win::RepresentingPedigrees, ConventionalPictureItem, true);
}

// A line of descent from each parent to each offspring, as on the main window.
void DrawGenetical() {
    BeginFormItemPicture(win::RepresentingPedigrees, GeneticalPictureItem);
    const Point o = Origin();
    PenSize(1, 1);
    for (const Member& parent : {kMother, kFather})
        for (const Member& child : kChildren)
            Line(o, parent.h, parent.v + kBoxHalfHeight, child.h, child.v - kBoxHalfHeight);
    GeneticalSymbol(o, kMother);
    GeneticalSymbol(o, kFather);
    for (const Member& child : kChildren) GeneticalSymbol(o, child);
    EndFormItemPicture(win::RepresentingPedigrees, GeneticalPictureItem, true);
}

}  // namespace

void DrawRepresentingPictures() {
    DrawConventional();
    DrawGenetical();
}

}  // namespace tvl
