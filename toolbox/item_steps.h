// Short forms of the toolbox steps that procedures repeat: menu items, items, messages, windows.
#pragma once

#include <cstdint>

#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

// ---- menu items of the main window, every copy of the Tag ----

inline void EnableMenuItem(std::int32_t tag, bool on) {
    ToolboxCall(tbMenuItem, 0, tag, 2, on ? 1 : 0);
}
inline void CheckMenuItem(std::int32_t tag, bool on) {
    ToolboxCall(tbMenuItem, 0, tag, 1, on ? 1 : 0);
}
// The item's caption := item index of string list group.
inline void CaptionMenuItem(std::int32_t tag, std::int32_t group, std::int32_t index) {
    ToolboxCall(tbGetIndString, group, index);
    ToolboxCall(tbMenuItem, 0, tag, 3);
}
// Shows or hides every item of the menu with this Tag.
inline void ShowMenu(std::int32_t menuTag, bool on) {
    ToolboxCall(tbMenuItem, menuTag, on ? -1 : -2);
}

// ---- items and windows ----

inline void ShowItem(std::int32_t window, std::int32_t tag) {
    ToolboxCall(tbShowItem, window, 0, 0, tag);
}
inline void HideItem(std::int32_t window, std::int32_t tag) {
    ToolboxCall(tbHideItem, window, 0, 0, tag);
}
inline void ShowMainItem(std::int32_t tag) {
    ShowItem(ToolboxProgram.MainWindowId, tag);
}
inline void HideMainItem(std::int32_t tag) {
    HideItem(ToolboxProgram.MainWindowId, tag);
}
inline void RedrawMainItem(std::int32_t tag) {
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, tag);
    if (ToolboxGlobals.ItemIndex != 0) ToolboxCall(tbRedrawItem);
}

// ---- messages ----

// The string-list text in a message box: kind 1 or 2 information, 3 warning, 4 error; any
// other kind shows nothing.
inline void AlertIndString(std::int32_t group, std::int32_t index, std::int32_t kind) {
    static constexpr std::int32_t kAlerts[] = {tbAlert, tbNoteAlert, tbCautionAlert, tbStopAlert};
    if (kind < 1 || kind > 4) return;
    ToolboxCall(tbGetIndString, group, index);
    ToolboxCall(kAlerts[kind - 1]);
}

// ---- modal windows ----

// Runs the window modally and releases it; the item hit that ended the run, which ItemHit
// still holds afterwards.
inline std::int32_t RunModalAndRelease(std::int32_t window) {
    ToolboxCall(tbModalDialog, window);
    const std::int32_t hit = ToolboxGlobals.ItemHit;
    ToolboxCall(tbDisposeWindow, window);
    ToolboxGlobals.ItemHit = hit;
    return hit;
}

}  // namespace tvl
