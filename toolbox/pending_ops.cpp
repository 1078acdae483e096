// Operations of ToolboxCall whose services are still to be built: dispatched, doing nothing.
#include "toolbox/toolbox_ops.h"

namespace tvl {

void MenuItemOperation(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void AlertOperation(std::int32_t) {}
void NumberToText(std::int32_t, std::int32_t) {}
void TextToNumber(std::int32_t) {}
void GetIndStringOperation(std::int32_t, std::int32_t) {}
void FileDialogOperation(std::int32_t) {}
void InitCursorOperation() {}
void SetCursorOperation(std::int32_t) {}
void InitToolboxOperation() {}
void DragItem(std::int32_t, std::int32_t) {}

}  // namespace tvl
