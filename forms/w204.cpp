// Window 204, information on the built-in pedigrees.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "forms/startup_pictures.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Builds the layout in which two pictures sit diagonally with texts beside them. The three labels
// get no caption here, only room: label 41 starts 20 pixels right of picture 61, and labels 42 and
// 43 end at 376, 20 short of picture 62.
WindowDefinition W204Definition() {
    WindowDefinition window;
    window.id = win::PedigreeInformation;
    window.caption = "W204";
    window.clientWidth = 600;
    window.clientHeight = 440;
    window.controls = {
        Base(),
        Picture(61, 20, 16, 184, 172),
        Label(41, 224, 40, 356, 100),
        Label(42, 20, 224, 356, 80),
        Picture(62, 396, 200, 184, 180),
        Label(43, 20, 320, 356, 52),
        Button(970, "Representing pedigrees", 20, 396, 170, w204::C970_RepresentingpedigrClick),
        Button(1000, "OK", 492, 396, 88, nullptr, ButtonKind::OK),
    };
    window.onCreate = DrawBuiltInPedigreePictures;
    return window;
}

}  // namespace tvl
