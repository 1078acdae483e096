// The pictures of the homozygosity tutorial's screens, drawn with the toolbox drawing routines.
#pragma once

namespace tvl {

class TForm;

// Each draws its window's pictures; bound as the window's creation handler.
void DrawImplicationArrows(TForm* window);  // window 371: the arrow and the struck arrow
void DrawTableVerdictMarks(TForm* window);  // window 373: tick and cross
void DrawAnswerMarks(TForm* window);        // window 375: tick, cross and pointing arrow

}  // namespace tvl
