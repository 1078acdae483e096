// Showing a TEXT resource in the memo that the caller's item search found.
#include "toolbox/show_text_resource.h"

#include "classlib/windowed_controls.h"
#include "toolbox/text_resources.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

void ShowTextResource() {
    if (CurrentTextId <= 0) return;
    auto* memo = qobject_cast<TMemo*>(CurrentMemo.data());
    if (memo == nullptr || CurrentMemo.data() != CurrentItem.data()) return;
    TextBuffer = AssembleTextResource(CurrentTextId);
    memo->setText(TextBuffer);
}

}  // namespace tvl
