// Definitions of the start-up screens, the chooser and the information and question windows.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W200Definition();
WindowDefinition W204Definition();
WindowDefinition W205Definition();
WindowDefinition W223Definition();
WindowDefinition W230Definition();
WindowDefinition W240Definition();
WindowDefinition W260Definition();
WindowDefinition W300Definition();
WindowDefinition W798Definition();

// ---- handlers of window 300 ----

class TForm;
class TComponent;
namespace w300 {
// Fills both lists with their entries and selects the first entry of each.
void FormCreate(TForm* sender);
// List 50 (calculation entries) and list 49 (simulation entries): a click on the empty
// separator entry leaves no entry selected; a double-click accepts the entry.
void C2_ListClick(TComponent* sender);
void C3_ListClick(TComponent* sender);
void C2_ListDblClick(TComponent* sender);
void C3_ListDblClick(TComponent* sender);
}  // namespace w300

}  // namespace tvl
