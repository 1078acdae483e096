// Window 350, the formula window: the formula of the inbreeding coefficient, of the coefficient
// of coancestry and of the coefficient of relationship, one picture each, and OK.
#include <string>
#include <vector>

#include "forms/answer_windows.h"
#include "forms/dialog_controls.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

namespace {

// Builds a dialog with three formula pictures in one place, above a single OK button. The
// definition names DrawFormulaPictures as its creation step, which fills each picture through
// DrawFormula. There a FormulaPen walks along one baseline and the legend lines follow below. The
// tags 41, 42 and 43 tie each drawing to its picture control, so both places must use the same
// numbers.
constexpr int kPictureLeft = 16, kPictureTop = 16, kPictureWidth = 500, kPictureHeight = 150;
// TextSize of the formula (21 pixels, the window's own font, so StringWidth measures it) and
// of the indices and the legend (13 pixels).
constexpr int kFormulaSize = 18, kSmallSize = 12;
// Room of the one- and two-letter indices in the small size.
constexpr int kIndexWidth = 10;

struct Formula {
    std::string coefficient;
    std::string index;
    std::vector<std::string> legend;
};

// The pen remembers where the last piece ended, so the order of the calls is the order on the
// paper. Each call sets its own text size first, because the size is drawing state shared by both
// kinds of piece.
class FormulaPen {
  public:
    FormulaPen(int x, int baseline) : x_(x), baseline_(baseline) {}
    void Text(const std::string& text) {
        TextSize(kFormulaSize);
        MoveTo(x_, baseline_);
        DrawString(text);
        x_ += StringWidth(text);
    }
    // A positive raise lifts the text, since y grows downwards: 11 makes an exponent, -5 a
    // subscript. The baseline itself stays put for the next piece.
    void Index(const std::string& text, int raise) {
        TextSize(kSmallSize);
        MoveTo(x_ + 1, baseline_ - raise);
        DrawString(text);
        // A fixed step per character stands in for a measured width: "XY" moves the pen 22 pixels,
        // "n" 12. size() counts bytes, so a character outside ASCII would move it too far.
        x_ += kIndexWidth * static_cast<int>(text.size()) + 2;
    }

  private:
    int x_, baseline_;
};

// With coefficient "F" and index "X" the pieces read: F, a lowered X, = Σ (1/2), a raised n, (1 +
// F(A)). Only the left side and the legend vary between the three pictures.
void DrawFormula(int tag, const Formula& formula) {
    BeginFormItemPicture(win::Formula, tag);
    const Rect r = ToolboxGlobals.ItemRect;
    FormulaPen pen(r.left + 20, r.top + 40);
    pen.Text(formula.coefficient);
    pen.Index(formula.index, -5);
    pen.Text(" = \u03a3 (1/2)");
    pen.Index("n", 11);
    pen.Text(" (1 + F(A))");
    TextSize(kSmallSize);
    // Four legend lines have baselines at 78, 96, 114 and 132 below the top. A fifth would land at
    // 150, the bottom edge of the picture, so a longer legend needs a higher one.
    int baseline = r.top + 78;
    for (const std::string& line : formula.legend) {
        MoveTo(r.left + 20, baseline);
        DrawString(line);
        baseline += 18;
    }
    EndFormItemPicture(win::Formula, tag, true);
}

void DrawFormulaPictures(TForm*) {
    const std::string ancestor =
        "A: the common ancestor of the pathway; F(A): its inbreeding coefficient.";
    const std::string selfing =
        "A pathway through a self-fertilisation step counts twice for each such step.";
    DrawFormula(41,
                {"F",
                 "X",
                 {"The sum runs over the closed pathways of X, through both its parents.",
                  "n: the number of individuals in the pathway besides X.", ancestor, selfing}});
    DrawFormula(42, {"f",
                     "XY",
                     {"The sum runs over the pathways between X and Y.",
                      "n: the number of individuals in the pathway, X and Y included.", ancestor,
                      selfing}});
    // Here n counts steps, not individuals. For a pathway X, A, Y that gives 2, against 3 in the
    // coancestry formula, so the same pathway adds twice as much to r as to f.
    DrawFormula(43, {"r",
                     "XY",
                     {"The sum runs over the pathways between X and Y.",
                      "n: the number of steps (parent-offspring links) in the pathway.", ancestor,
                      selfing}});
}

ControlDefinition FormulaPicture(int tag) {
    ControlDefinition picture =
        Picture(tag, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    // One list serves all three pictures, so each also names itself.
    picture.mayOverlap = {41, 42, 43};
    return picture;
}

}  // namespace

WindowDefinition W350Definition() {
    WindowDefinition window;
    window.id = win::Formula;
    window.caption = "W350";
    window.clientWidth = kPictureLeft * 2 + kPictureWidth;
    window.clientHeight = kPictureTop + kPictureHeight + 16 + kButtonHeight + 16;
    window.font = FontSpec{"Arial", 21, false};
    // The button's left edge is worked out from clientWidth (532 - 16 - 88 = 428), so the width
    // must be set before this list is built.
    window.controls = {
        Base(),
        FormulaPicture(41),
        FormulaPicture(42),
        FormulaPicture(43),
        Button(1000, "OK", window.clientWidth - 16 - 88, kPictureTop + kPictureHeight + 16, 88,
               nullptr, ButtonKind::OK),
    };
    window.onCreate = DrawFormulaPictures;
    return window;
}

}  // namespace tvl
