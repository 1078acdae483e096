// The services behind ToolboxCall, one procedure per operation, grouped by kind.
#pragma once

#include <cstdint>

#include "classlib/form.h"
#include "toolbox/geometry.h"

namespace tvl {

// ---- window search and window operations ----
TForm* FindWindow(std::int32_t id);
void ReportWindowNotFound(std::int32_t id);
void OpenWindow(std::int32_t id, std::int32_t mode);
void DisposeWindow(std::int32_t id);
void RunModalDialog(std::int32_t id);
void SizeWindow(std::int32_t id, std::int32_t width, std::int32_t height);
void MoveWindow(std::int32_t id, std::int32_t top, std::int32_t left);
void ShowWindow(std::int32_t id);
void HideWindow(std::int32_t id);
void GetWindowInfo(std::int32_t id);
// Where the window's client area starts on the screen; (0, 0) when there is no such window.
Point ClientOriginOnScreen(std::int32_t id);
void UpdateWindow();
void SetWTitle();

// ---- item search and item operations ----
// Finds item tag of window id, setting CurrentWindow, CurrentItem, CurrentMemo and
// ItemRect; nil (and ItemIndex 0) when there is none. index receives its position.
TControl* SearchItem(std::int32_t id, std::int32_t tag, int* index = nullptr);
void ItemOperation(std::int32_t op, std::int32_t id, std::int32_t tag);
void CloneItem();
void SetItemTag(std::int32_t tag);
void MoveItem(std::int32_t index, std::int32_t mode, std::int32_t left, std::int32_t top);
void SizeItem(std::int32_t width, std::int32_t height);
void SetItemColor(std::int32_t which);
void RedrawItem();

// ---- bound item variables ----
void ReadItemValue(std::int32_t id, std::int32_t tag);
void ShowItemValue(std::int32_t id, std::int32_t tag);

// ---- menus, alerts, conversions, files, cursors, initialisation, item drag ----
void MenuItemOperation(std::int32_t id, std::int32_t p4, std::int32_t p5, std::int32_t p6);
void AlertOperation(std::int32_t op);
void NumberToText(std::int32_t kind, std::int32_t decimals);
void TextToNumber(std::int32_t kind);
void GetIndStringOperation(std::int32_t group, std::int32_t index);
void FileDialogOperation(std::int32_t op);
void InitCursorOperation();
void SetCursorOperation(std::int32_t code);
void InitToolboxOperation();
void DragItem(std::int32_t index, std::int32_t mode);

}  // namespace tvl
