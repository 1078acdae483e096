// The pictures of the start-up and information windows, drawn with the toolbox drawing routines.
#pragma once

namespace tvl {

class TForm;

// Each draws its window's pictures; bound as the window's creation handler.
void DrawWelcomePictures(TForm* window);
void DrawModePictures(TForm* window);
void DrawInformationPictures(TForm* window);
void DrawBuiltInPedigreePictures(TForm* window);
void DrawAboutPicture(TForm* window);
void DrawTourHelpPicture(TForm* window);

}  // namespace tvl
