// The main window's procedures: the command buttons' row, the mode menus and its handlers' work.
#pragma once

#include <cstdint>

namespace tvl {

// Lays out the n command buttons 910, 920, ..., 900 in one row along the bottom of the
// drawing area, with equal gaps.
void SpreadMainButtons(std::int32_t n);

// Moves the command buttons 910, 920 and 930 down, each where it stands across, to below the
// lowest individual's box when that box reaches their row: the simulation's generations can
// stand lower than the row's place.
void KeepMainButtonsBelowSymbols();

// Shows the current mode's menu, hides the other, and sets the check marks of the Study and
// chromosome items.
void SetModeMenus();

// File > Exit and the main window's close box: a pedigree with unsaved changes is dropped
// only after the question; Cancel keeps the program running as it was.
void QuitProgram();

// ---- the work of the main window's handlers ----

// The window has been created: the program's cursors become screen cursors 1 to 3.
void MainWindowCreated();
// The drawing area is to be painted: the descent lines, unless a drag is running.
void PaintDrawingArea();
// A double-click on the symbol with this Tag: while editing, the editor's double-click.
void SymbolDoubleClicked(std::int32_t tag);

}  // namespace tvl
