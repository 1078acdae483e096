// The toolbox layer's results record ToolboxGlobals, its layer scalars and program-set records.
#pragma once

#include <QPointer>
#include <cstdint>
#include <string>

#include "classlib/component.h"
#include "classlib/form.h"
#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"
#include "toolbox/window_ids.h"

namespace tvl {

// A drawing world: word 1 its number (0 the main window, 1 and 2 offscreen), words 7..10
// its port rectangle.
struct PortRecord {
    Array1<std::int32_t, 21> words;
};

// Strings are Str255 texts of at most 255 characters.
struct ToolboxGlobalsRecord {
    PortRecord* ThePort = nullptr;
    std::int32_t CommandTag = 0;
    std::int32_t CommandItem = 0;
    std::int32_t CommandMenu = 0;
    std::int32_t TheInt = 0;
    std::int32_t TheLong = 0;
    double TheReal = 0;
    Rect MovedRect;
    std::int32_t FileChosen = 0;
    std::int32_t ClickSource = 0;
    std::int32_t ClickPosition = 0;
    std::string TheText;
    std::string TheFileName;
    RGBColor TheRGB;
    std::int32_t ItemHit = 0;
    std::int32_t ClickCount = 0;
    std::int32_t WindowItemCount = 0;
    std::int32_t ItemIndex = 0;
    Rect ItemRect;
    std::int32_t ItemVisible = 0;
    std::int32_t ItemEnabled = 0;
    std::int32_t ItemChecked = 0;
    std::int32_t ItemResID = 0;
};

extern ToolboxGlobalsRecord ToolboxGlobals;

// Layer scalars. Guarded pointers: a released window or item reads as nil.
extern QPointer<TForm> CurrentWindow;
extern QPointer<TControl> CurrentItem;
extern QPointer<TControl> TemplateItem;
extern QPointer<TControl> CurrentMemo;
extern byte MouseIsDown;

// Values the program owns and sets at start-up, kept here so the toolbox reads them
// without reaching up into the program.
struct ToolboxProgramRecord {
    std::int32_t UsableWidth = 1024;
    std::int32_t UsableHeight = 768;
    std::int32_t MainWindowId = win::Main;
    std::string ScratchString;
};

extern ToolboxProgramRecord ToolboxProgram;

// Back to the start-of-run state (used by tests between cases).
void ResetToolboxGlobals();

}  // namespace tvl
