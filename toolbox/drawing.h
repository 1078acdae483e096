// Drawing on items: colour, pen, rectangles, ovals and strings on CurrentItem's canvas.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

// ---- drawing state ----

// Colour value: bits 0-7 red, 8-15 green, 16-23 blue; top byte 2 after RGBForeColor.
extern std::uint32_t TheForeColor;
// Points that DrawString applies; 0 is the platform's default height.
extern std::int32_t CurrentTextSize;

enum class TextStyle { Plain, Bold };
extern TextStyle CurrentTextStyle;

// Set only while a dragged paint box paints itself into the drag sprite (world slot 2).
extern byte DrawToSprite;
// Set while a drag draws over the main window itself: the routines then draw on the layer of
// CopyBits, above every item, in the window's client coordinates, whatever the current item.
extern byte DrawToWindow;

// Never assigned at run time: all three stay 0, so pattern 0 selects the hollow fill.
extern Array1<std::int32_t, 3> PatternCodes;

// Pattern of FillRect and FillOval for a solid fill.
inline constexpr std::int32_t kSolidPattern = -16;

// Members of the style set of TextFace.
inline constexpr std::uint8_t styleBold = 1;
inline constexpr std::uint8_t styleItalic = 2;
inline constexpr std::uint8_t styleUnderline = 4;

// ---- colour ----

// 30 white, 33 black, 69 yellow, 137 purple, 205 red, 273 cyan, 341 green, 409 blue;
// any other value leaves the colour as it is.
void ForeColor(std::int32_t constant);
void RGBForeColor(const RGBColor& colour);
// The high byte of a channel on the 16-bit scale, negative values being the upper half.
std::int32_t ChannelToByte(std::int32_t channel);

// ---- pen and lines (window client coordinates) ----

void PenSize(std::int32_t h, std::int32_t v);
void MoveTo(std::int32_t h, std::int32_t v);
void LineTo(std::int32_t h, std::int32_t v);

// ---- rectangles and ovals ----

void FrameRect(Rect r);
void FillRect(Rect r, std::int32_t pattern);
void FrameOval(Rect r);
void FillOval(Rect r, std::int32_t pattern);
void FrameRoundRect(Rect r, std::int32_t ovalWidth, std::int32_t ovalHeight);
void EraseRect(Rect r);
void EraseRectBackground(Rect r);
// Makes r item-relative, sets the canvas's pen and fill colour and its fill style from
// pattern, and gives half the pen width; does nothing unless CurrentItem is an image or a
// paint box.
void PrepareDrawRect(Rect& r, std::int32_t pattern, std::int32_t& halfPen);

// ---- text ----

// The text with the bottom-left corner of its box at the pen.
void DrawString(const std::string& text);
// 0 "System", 4 "Arial", any other number "MS Sans Serif", on the canvas at once.
void TextFont(std::int32_t fontNumber);
// Points for the next DrawString: 8 for 10, else size - 2.
void TextSize(std::int32_t size);
// Plain for the empty set, bold for the set of bold alone; any other set changes nothing.
void TextFace(std::uint8_t styleSet);
// Width of the text in the font of CurrentWindow itself (not of the item).
std::int32_t StringWidth(const std::string& text);

// Paints an image item's whole picture white at the item's size; then the drawing colour
// is black.
void ClearPicture();

// A new drag sprite starts with a pen of width 1 at (0, 0) and the default font.
void ResetSpriteCanvas();

// Back to the start-of-run drawing state (tests).
void ResetDrawingState();

}  // namespace tvl
