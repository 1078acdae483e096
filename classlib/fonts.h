// The bundled font family and the mapping of the program's font names onto it.
#pragma once

#include <QFont>

#include "classlib/component.h"

namespace tvl {

// Loads the bundled proportional family from the resources once; true when it is available.
bool LoadBundledFonts();
// The bundled family name.
QString BundledFamily();
// The bundled fixed-pitch family name; the family is loaded the first time it is asked for.
QString BundledFixedPitchFamily();
// Whether a font name names a fixed-pitch font ("Courier New", "Courier").
bool IsFixedPitchName(const std::string& name);
// A font of the bundled family at a fixed pixel size, smoothed as the platform does it: the
// font of text in windows (labels, memos, buttons, lists, entries). A fixed-pitch name gives
// the fixed-pitch family, whose characters take the font's pitch when it has one.
QFont ProgramFont(const FontSpec& font);
// The same font without smoothing, for text in the program's own pictures, whose pixels are
// exact.
QFont PictureFont(const FontSpec& font);
// The largest glyph size of the bundled family whose line fits the height: from a table
// for the usual heights, else searched.
int GlyphSizeForLine(int lineHeight, bool bold);
// The same, searched through the font's metrics.
int SearchGlyphSizeForLine(int lineHeight, bool bold);
// Width in pixels of a text in a font.
int TextWidth(const FontSpec& font, const std::string& text);
// Height in pixels of a line of text in a font.
int TextHeight(const FontSpec& font);
// Where the next line of a text starts below a line that ends at bottom: on the first whole
// pixel below the line and its leading.
double NextLineTop(double bottom, double leading);
// Height in pixels of a number of lines of text in a font, each started by NextLineTop, down to
// the last line's descent.
int TextLinesHeight(const FontSpec& font, int lines);

}  // namespace tvl
