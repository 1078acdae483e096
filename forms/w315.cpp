// Window 315, a note of the pedigree editor's help: the tool state and how to remove a thing.
#include "forms/dialog_controls.h"
#include "forms/editor_windows.h"
#include "toolbox/window_ids.h"

namespace tvl {

using namespace dialog;

WindowDefinition W315Definition() {
    WindowDefinition window;
    window.id = win::EditorNote;
    window.caption = "W315";
    window.clientWidth = 420;
    window.clientHeight = 200;
    window.controls = {
        Base(),
        Label(41, 16, 16, 388, 52),
        Label(42, 16, 76, 388, 68),
        Button(1000, "OK", 316, 160, 88, nullptr, ButtonKind::OK),
    };
    return window;
}

}  // namespace tvl
