// Window 200, About Tovalin.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "forms/startup_pictures.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

// Returns a fixed layout as data and leaves the live parts to functions it names. Picture 61 is
// the target of the creation hook, DrawAboutPicture. More calls its own handler, while OK passes a
// null handler and depends on its ButtonKind alone.
WindowDefinition W200Definition() {
    WindowDefinition window;
    window.id = win::About;
    window.caption = "W200";
    window.clientWidth = 400;
    window.clientHeight = 170;
    window.controls = {
        Base(),
        Picture(61, 20, 16, 96, 96),
        Label(41, 136, 24, 244, 24, "Tovalin  version 0.1", kHeadingFont),
        Label(42, 136, 56, 244, 56,
              "A teaching program on gene sharing between relatives and inbreeding."),
        BitButton(900, "&More", 196, 128, 88, w200::BitBtn2Click),
        Button(1000, "OK", 292, 128, 88, nullptr, ButtonKind::OK),
    };
    window.onCreate = DrawAboutPicture;
    return window;
}

}  // namespace tvl
