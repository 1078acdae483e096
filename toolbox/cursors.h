// The program's cursors HAND, BLOB and MOVE, installed as the application's cursors 1 to 3.
#pragma once

namespace tvl {

// Loads the cursor pictures of the resources with their hot spots; the main window does
// this when it is created.
void LoadProgramCursors();

}  // namespace tvl
