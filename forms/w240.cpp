// Window 240, the Welcome window of the start-up sequence.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "forms/startup_pictures.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Sets out a title with a small picture, then two rows of a picture with its text, all filled in
// or drawn apart from the title. DrawWelcomePictures is hooked to creation.
WindowDefinition W240Definition() {
    WindowDefinition window;
    window.id = win::Welcome;
    window.caption = "W240";
    window.clientWidth = 560;
    window.clientHeight = 330;
    window.controls = {
        Base(),
        Picture(63, 20, 14, 64, 64),
        Label(72, 100, 30, 440, 30, "Welcome to Tovalin", kTitleFont),
        Label(41, 20, 96, 520, 20),
        Picture(61, 20, 126, 124, 80),
        Label(42, 164, 146, 376, 40),
        Picture(62, 20, 214, 124, 80),
        Label(43, 164, 234, 376, 40),
        Button(1000, "OK", 452, 290, 88, nullptr, ButtonKind::OK),
    };
    // OK starts hidden. It is reached as the last element, so a control added after it would be
    // hidden instead.
    window.controls.back().visible = false;
    window.onCreate = DrawWelcomePictures;
    return window;
}

}  // namespace tvl
