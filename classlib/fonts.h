// The bundled font family and the mapping of the program's font names onto it.
#pragma once

#include <QFont>

#include "classlib/component.h"

namespace tvl {

// Loads the bundled fonts from the resources once; true when the family is available.
bool LoadBundledFonts();
// The bundled family name.
QString BundledFamily();
// A font of the bundled family at a fixed pixel size, without antialiasing.
QFont ProgramFont(const FontSpec& font);
// The largest glyph size of the bundled family whose line fits the height: from a table
// for the usual heights, else searched.
int GlyphSizeForLine(int lineHeight, bool bold);
// The same, searched through the font's metrics.
int SearchGlyphSizeForLine(int lineHeight, bool bold);
// Width in pixels of a text in a font.
int TextWidth(const FontSpec& font, const std::string& text);
// Height in pixels of a line of text in a font.
int TextHeight(const FontSpec& font);

}  // namespace tvl
