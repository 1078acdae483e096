// Registration of every window definition with the window factory.
#pragma once

namespace tvl {

// Called once at start-up, before any window is opened.
void RegisterWindowDefinitions();
// The main window, built from its definition; the program creates it before any other.
class TForm;
TForm* CreateMainWindow();

}  // namespace tvl
