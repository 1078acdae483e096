// The pictures of the homozygosity tutorial's screens, drawn with the toolbox drawing routines.
#include "forms/homozygosity_pictures.h"

#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_factory.h"

namespace tvl {

namespace {

constexpr int kBlack = 33, kRed = 205, kGreen = 341;

// Lines in picture coordinates; the picture's corner is added.
struct Pen {
    int x0, y0;
    void Line(int h1, int v1, int h2, int v2, int colour, int width) const {
        ForeColor(colour);
        PenSize(width, width);
        MoveTo(x0 + h1, y0 + v1);
        LineTo(x0 + h2, y0 + v2);
        PenSize(1, 1);
    }
};

// Draws on a picture of the window and leaves it shown or hidden as it was.
template <class Drawing>
void DrawPicture(TForm* window, int item, Drawing draw) {
    ToolboxCall(tbGetItem, window->tag(), 0, 0, item);
    const bool shown = ToolboxGlobals.ItemVisible == 1;
    BeginFormItemPicture(window->tag(), item);
    draw(Pen{ToolboxGlobals.ItemRect.left, ToolboxGlobals.ItemRect.top});
    EndFormItemPicture(window->tag(), item, shown);
}

// A double-shafted arrow pointing right, in a 40 x 24 picture.
void DoubleArrow(const Pen& pen) {
    pen.Line(4, 8, 30, 8, kBlack, 2);
    pen.Line(4, 15, 30, 15, kBlack, 2);
    pen.Line(24, 2, 35, 12, kBlack, 2);
    pen.Line(24, 21, 35, 12, kBlack, 2);
}

void Tick(const Pen& pen) {
    pen.Line(3, 11, 8, 17, kGreen, 3);
    pen.Line(8, 17, 17, 3, kGreen, 3);
}

void Cross(const Pen& pen) {
    pen.Line(4, 4, 16, 16, kRed, 3);
    pen.Line(16, 4, 4, 16, kRed, 3);
}

}  // namespace

void DrawImplicationArrows(TForm* window) {
    DrawPicture(window, 51, DoubleArrow);
    DrawPicture(window, 52, [](const Pen& pen) {
        DoubleArrow(pen);
        pen.Line(12, 22, 26, 1, kRed, 3);
    });
}

void DrawTableVerdictMarks(TForm* window) {
    DrawPicture(window, 91, Tick);
    DrawPicture(window, 92, Cross);
}

void DrawAnswerMarks(TForm* window) {
    DrawPicture(window, 91, Tick);
    DrawPicture(window, 92, Cross);
    // A 40 x 20 arrow pointing right at the right answer.
    DrawPicture(window, 94, [](const Pen& pen) {
        pen.Line(2, 10, 34, 10, kBlack, 3);
        pen.Line(26, 3, 35, 10, kBlack, 3);
        pen.Line(26, 17, 35, 10, kBlack, 3);
    });
}

}  // namespace tvl
