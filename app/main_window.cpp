// The main window's procedures: the command buttons' row, the mode menus and its handlers' work.
#include "app/main_window.h"

namespace tvl {

void SpreadMainButtons(std::int32_t) {}

void SetModeMenus() {}

void MainWindowCreated() {}

void PaintDrawingArea() {}

void SymbolDoubleClicked(std::int32_t) {}

}  // namespace tvl
