// Layout builders of the tutorial screens: page labels, table cells and formulas with exponents.
#pragma once

#include <string>
#include <vector>

#include "forms/dialog_controls.h"

namespace tvl::tutorial {

// Every screen's client size (about 572 x 430 with its frame).
inline constexpr int kScreenWidth = 564;
inline constexpr int kScreenHeight = 400;
inline constexpr int kButtonTop = 362;

inline const FontSpec kFormulaFont{"Arial", 16, false};
inline const FontSpec kExponentFont{"Arial", 11, false};
inline const FontSpec kHeadFont{"MS Sans Serif", 13, true};

// The fixed page label "n / 6" at the bottom centre.
ControlDefinition PageLabel(int page);
ControlDefinition BackButton(NotifyHandler onClick);
ControlDefinition NextButton();
// A word-wrapped text label 532 pixels wide at the left margin.
ControlDefinition TextLabel(int tag, int top, int lines);

// A one-line label of its text's size, its left edge at left.
ControlDefinition TextAt(int tag, const std::string& text, int left, int top,
                         const FontSpec& font = kFormulaFont, QColor colour = Qt::black);
// A label of the given width with its text centred.
ControlDefinition CentredText(int tag, const std::string& text, int left, int top, int width,
                              const FontSpec& font = kFormulaFont);
// A framed rectangle with a clear inside.
ControlDefinition Frame(int tag, int left, int top, int width, int height);

// A formula in which '^' raises the next character as a small exponent, as labels whose
// left edge is at left; exponentTag is the Tag of the exponent labels.
std::vector<ControlDefinition> Formula(const std::string& text, int left, int top, int tag = 0,
                                       int exponentTag = 0, QColor colour = Qt::black);
int FormulaWidth(const std::string& text);
// The formula centred in a box of the given width; the labels' top is top.
std::vector<ControlDefinition> CentredFormula(const std::string& text, int left, int top, int width,
                                              int tag = 0, int exponentTag = 0,
                                              QColor colour = Qt::black);

void Append(std::vector<ControlDefinition>& to, const std::vector<ControlDefinition>& more);

// ---- the genotype table of screen 3 ----

inline constexpr int kSlotWidth = 56, kSlotHeight = 33;
// Left of column c (0 probability, 1 AA, 2 Aa, 3 aa) and top of row r (0 not inbred, 1 inbred).
int SlotLeft(int column);
int SlotTop(int row);
// The column heads and row heads of the table.
void GenotypeTableHeads(std::vector<ControlDefinition>& controls);

}  // namespace tvl::tutorial
