// Showing a TEXT resource in the memo that the caller's item search found.
#pragma once

namespace tvl {

// Assembles the TEXT at CurrentTextId into TextBuffer and makes it the text of CurrentMemo.
// Nothing happens when the last FindTextResource found nothing, or when CurrentMemo is not
// the item that the caller's last search found (that search found no memo, or its window
// has gone), so a TEXT never lands in a memo of an earlier search.
void ShowTextResource();

}  // namespace tvl
