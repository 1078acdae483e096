// ToolboxCall: the dispatcher that routes every op code to its operation.
#include "toolbox/toolbox_call.h"

#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {

// Turns a numeric op code into one call of the matching operation, handing on just the words that
// operation takes. Control passes once through the switch and nothing is returned, so whatever an
// operation produces has to be picked up from shared state. What p4, p5 and p6 mean depends on the
// op, so changing which words a case forwards also changes what its callers must pass.
void ToolboxCall(std::int32_t op, std::int32_t id, std::int32_t p4, std::int32_t p5,
                 std::int32_t p6) {
    // Cleared ahead of the switch, so even an unknown op resets it; a caller must read the file
    // result before its next ToolboxCall.
    ToolboxGlobals.FileChosen = 0;
    switch (op) {
        case tbOpenWindow:
            OpenWindow(id, p4);
            break;
        case tbDisposeWindow:
            DisposeWindow(id);
            break;
        case tbModalDialog:
            RunModalDialog(id);
            break;
        case tbSizeWindow:
            SizeWindow(id, p4, p5);
            break;
        // The pair travels in p5 and p6, not in p4 and p5 as for tbSizeWindow: words 0, 30, 40
        // become MoveWindow(id, 30, 40).
        case tbMoveWindow:
            MoveWindow(id, p5, p6);
            break;
        case tbShowWindow:
            ShowWindow(id);
            break;
        case tbHideWindow:
            HideWindow(id);
            break;
        case tbGetWindowInfo:
            GetWindowInfo(id);
            break;
        case tbUpdateWindow:
            UpdateWindow();
            break;
        case tbSetWTitle:
            SetWTitle();
            break;
        // These labels share one operation, so op goes along to tell it which was asked for.
        case tbGetItem:
        case tbSelectItem:
        case tbShowItem:
        case tbHideItem:
        case tbEnableItem:
        case tbDisableItem:
        case tbDisposeItem:
        case tbSetTemplateItem:
            ItemOperation(op, id, p6);
            break;
        case tbCloneItem:
            CloneItem();
            break;
        case tbSetItemTag:
            SetItemTag(p4);
            break;
        case tbMoveItem:
            MoveItem(id, p4, p5, p6);
            break;
        case tbSizeItem:
            SizeItem(p5, p6);
            break;
        case tbSetItemColor:
            SetItemColor(p5);
            break;
        case tbRedrawItem:
            RedrawItem();
            break;
        // The label compiles because tbBindItem converts to -1210 as a constant expression.
        case tbBindItem:  // its variable travels only through the typed tbBindItem
            break;
        case tbReadItemValue:
            ReadItemValue(id, p6);
            break;
        case tbShowItemValue:
            ShowItemValue(id, p6);
            break;
        case tbMenuItem:
            MenuItemOperation(id, p4, p5, p6);
            break;
        case tbAlert:
        case tbStopAlert:
        case tbNoteAlert:
        case tbCautionAlert:
            AlertOperation(op);
            break;
        case NumtoS:
            NumberToText(p4, p6);
            break;
        case StoNum:
            TextToNumber(p4);
            break;
        case tbGetIndString:
            GetIndStringOperation(id, p4);
            break;
        case tbGetFile:
        case tbPutFile:
            FileDialogOperation(op);
            break;
        // This code is 0, so a zero op is a real request and does not reach the default.
        case tbInitCursor:
            InitCursorOperation();
            break;
        case tbSetCursor:
            SetCursorOperation(id);
            break;
        case tbInitToolbox:
            InitToolboxOperation();
            break;
        default:
            break;
    }
}

}  // namespace tvl
