// Drawing the pedigree on the main window: symbols, genotype boxes, thumbnail, lines of descent.
#pragma once

#include <cstdint>

#include "state/found_pathways.h"
#include "state/pedigree_data.h"
#include "state/shared_data.h"

namespace tvl {

// Items of the main window that carry the pedigree's picture.
constexpr std::int32_t SymbolItemBase = 320;  // individual i is item 320 + i
constexpr std::int32_t DrawingAreaItem = 850;
constexpr std::int32_t ThumbnailItem = 240;
constexpr std::int32_t LetterItemBase = 400;  // the letter of reading rank r is item 400 + r

// Styles of DrawDescentLine.
enum DescentLineStyle : std::int32_t {
    EraseLineStyle = 0,      // white, pen 3
    RecordLineStyle = 1,     // draws nothing; records an editor step
    TraceLineStyle = 2,      // red, pen 3
    RestoreLineStyle = 3,    // white pen 3, then the black line of pen 1
    HighlightLineStyle = 4,  // green, pen 3
};

// ---- symbols and genotype boxes ----

// Draws individual i's empty symbol into its item and shows it.
void DrawIndividualSymbol(std::int32_t i);
// Places, sizes, draws and shows the symbol items of individuals 1..IndividualCount.
void RedrawIndividualSymbols();
// The units' row starting at point, the sex chromosome shown by letter; on the current item.
void DrawGamete(Array1<std::int32_t, MaxUnits> units, Point point, char letter);
// Draws a's simulation box with set row b (1 or 2) and, when present, the other set.
void DrawIndividualGenotype(std::int32_t a, std::int32_t b);

// ---- thumbnail ----

// The conventional pedigree in small symbols in item 240.
void DrawPedigreeThumbnail();
// Mating lines and lines of descent between the given boxes, on the current item.
void DrawConventionalLines(Array1<Rect, MaxIndividuals> boxes);

// ---- lines of descent on the drawing area ----

void DrawDescentLine(std::int32_t p, std::int32_t c, std::int32_t style);
// Every line of descent on the drawing area, which is shown when it was hidden.
void DrawDescentLines();
// The drawing area emptied and hidden; drawing the lines shows it again.
void ClearDrawingArea();
// The drawing area cleared and drawn again from the pedigree: every line of descent except
// those of individual leftOut (0: every line). What the area showed before is gone.
void RedrawDescentLines(std::int32_t leftOut = 0);

}  // namespace tvl
