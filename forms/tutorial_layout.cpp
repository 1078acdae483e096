// Layout builders of the tutorial screens: page labels, table cells and formulas with exponents.
#include "forms/tutorial_layout.h"

#include "toolbox/events.h"

namespace tvl::tutorial {

namespace {

// Subtracted from the line's top in Formula, because a smaller top value lies higher on the
// screen.
constexpr int kExponentRise = 3;  // pixels the exponent's top stands above the line's

// One run of a formula that shares a font and becomes one label.
struct Piece {
    std::string text;
    bool exponent;
};

// The formula cut into runs of plain text and single exponent characters.
std::vector<Piece> Pieces(const std::string& text) {
    // Pieces are kept in reading order, which Formula relies on to place them from left to right.
    // "p^2+2pq" gives "p", the exponent "2" and "+2pq".
    std::vector<Piece> pieces;
    std::string run;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '^' at the very end has nothing to raise, so it falls through to the else branch and
        // is shown as a plain character.
        if (text[i] == '^' && i + 1 < text.size()) {
            // Skipping an empty run avoids an empty label when the text starts with '^' or two
            // exponents follow each other.
            if (!run.empty()) pieces.push_back({run, false});
            run.clear();
            // The increment consumes the raised character so that the loop does not add it again
            // as plain text. Just one char is raised: "x^10" gives "x", the exponent "1" and a
            // plain "0".
            pieces.push_back({std::string(1, text[++i]), true});
        } else {
            run += text[i];
        }
    }
    if (!run.empty()) pieces.push_back({run, false});
    return pieces;
}

int PieceWidth(const Piece& piece) {
    // The fonts must match those Formula gives its labels, or the pieces would overlap or leave
    // gaps.
    return DefinitionTextWidth(piece.exponent ? kExponentFont : kFormulaFont, piece.text);
}

}  // namespace

ControlDefinition PageLabel(int page) {
    // The 60 pixel box starts at 564 / 2 - 30 = 252 and so is centred on the screen. The total of
    // 6 is fixed text, not counted from the screens.
    return CentredText(0, std::to_string(page) + " / 6", kScreenWidth / 2 - 30, 378, 60,
                       dialog::kTextFont);
}

ControlDefinition BackButton(NotifyHandler onClick) {
    return dialog::Button(980, "Back", 8, kButtonTop, 72, std::move(onClick));
}

ControlDefinition NextButton() {
    // The left edge is 484 and the right edge 556, which leaves the same 8 pixel margin as the
    // Back button has on the left.
    return dialog::Button(1000, "Next", kScreenWidth - 80, kButtonTop, 72, nullptr, ButtonKind::OK);
}

ControlDefinition TextLabel(int tag, int top, int lines) {
    // The height is fixed from the line count, so lines must allow for the wrapped length of
    // whatever text the label is given later.
    return dialog::Label(tag, 16, top, kScreenWidth - 32,
                         DefinitionLinesHeight(dialog::kTextFont, lines));
}

ControlDefinition TextAt(int tag, const std::string& text, int left, int top, const FontSpec& font,
                         QColor colour) {
    // Two spare pixels are added to the measured width; Formula takes them off again.
    ControlDefinition label = dialog::Label(tag, left, top, DefinitionTextWidth(font, text) + 2,
                                            DefinitionLineHeight(font), text, font);
    label.wordWrap = false;
    label.fontColor = colour;
    return label;
}

ControlDefinition CentredText(int tag, const std::string& text, int left, int top, int width,
                              const FontSpec& font) {
    ControlDefinition label = TextAt(tag, text, left, top, font);
    // Replaces the text's own width from TextAt, since centring needs the whole box to work in.
    label.width = width;
    label.alignment = TextAlignment::Center;
    return label;
}

ControlDefinition Frame(int tag, int left, int top, int width, int height) {
    ControlDefinition frame;
    frame.kind = ComponentClass::Shape;
    frame.tag = tag;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    // A default-constructed QColor is invalid, which stands for no fill, so controls behind the
    // frame stay visible.
    frame.brushColor = QColor();
    return frame;
}

std::vector<ControlDefinition> Formula(const std::string& text, int left, int top, int tag,
                                       int exponentTag, QColor colour) {
    std::vector<ControlDefinition> labels;
    for (const Piece& piece : Pieces(text)) {
        if (piece.exponent)
            labels.push_back(
                TextAt(exponentTag, piece.text, left, top - kExponentRise, kExponentFont, colour));
        else
            labels.push_back(TextAt(tag, piece.text, left, top, kFormulaFont, colour));
        // Drops the spare pixels of TextAt so that each label ends exactly where the next begins.
        // With left at 100 and a first piece 9 pixels wide, the second piece starts at 109.
        labels.back().width = PieceWidth(piece);
        left += PieceWidth(piece);
    }
    return labels;
}

int FormulaWidth(const std::string& text) {
    int width = 0;
    // Adds up the same widths by which Formula advances, so the result is the distance from its
    // first label to the end of its last; an empty text gives 0.
    for (const Piece& piece : Pieces(text)) width += PieceWidth(piece);
    return width;
}

std::vector<ControlDefinition> CentredFormula(const std::string& text, int left, int top, int width,
                                              int tag, int exponentTag, QColor colour) {
    // A formula 20 pixels wide in a box of 56 starts 18 pixels in. One wider than the box gets a
    // negative offset and sticks out on both sides.
    return Formula(text, left + (width - FormulaWidth(text)) / 2, top, tag, exponentTag, colour);
}

void Append(std::vector<ControlDefinition>& to, const std::vector<ControlDefinition>& more) {
    // The two vectors must be different objects, because insert may not take a range from the
    // vector it grows.
    to.insert(to.end(), more.begin(), more.end());
}

// ---- the genotype table of screen 3 ----

int SlotLeft(int column) {
    // The column is not checked and must be 0 to 3. The probability column stands 104 pixels from
    // the next one, while the genotype columns are 80 apart.
    static constexpr int kLefts[] = {184, 288, 368, 448};
    return kLefts[column];
}

int SlotTop(int row) {
    // Any row other than 0 counts as the inbred row. The tops are 48 apart, so slots 33 high leave
    // a gap of 15.
    return row == 0 ? 205 : 253;
}

void GenotypeTableHeads(std::vector<ControlDefinition>& controls) {
    const int genotypesLeft = SlotLeft(1);
    // Spans from the left of AA to the right of aa: 448 + 56 - 288 = 216 pixels.
    const int genotypesWidth = SlotLeft(3) + kSlotWidth - genotypesLeft;
    controls.push_back(CentredText(0, "Relative genotype frequencies", genotypesLeft, 154,
                                   genotypesWidth, kHeadFont));
    // The head is wider than its slot by 22 pixels on each side, so it has more room and stays
    // centred over the column.
    controls.push_back(
        CentredText(0, "Probability", SlotLeft(0) - 22, 180, kSlotWidth + 44, kHeadFont));
    const char* genotypes[] = {"AA", "Aa", "aa"};
    // Starts at 1 because column 0 holds the probability, hence the shift by one when the name is
    // looked up.
    for (int column = 1; column <= 3; ++column)
        controls.push_back(
            CentredText(0, genotypes[column - 1], SlotLeft(column), 180, kSlotWidth, kHeadFont));
    const char* rows[] = {"Not inbred", "Inbred"};
    for (int row = 0; row < 2; ++row) {
        ControlDefinition head = TextAt(0, rows[row], 40, SlotTop(row) + 9, kHeadFont);
        // The head runs from 40 to 172, so its right-aligned text ends 12 pixels before the first
        // slot at 184.
        head.width = SlotLeft(0) - 52;
        head.alignment = TextAlignment::Right;
        controls.push_back(head);
    }
}

}  // namespace tvl::tutorial
