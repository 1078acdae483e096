// Item search and the item operations of ToolboxCall: show, hide, clone, move, size, colour.
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_factory.h"

#include <cstdint>

namespace tvl {

// ---- item search ----

namespace {

// Finds a control by window and Tag and applies toolbox operations to it. SearchItem walks the
// window's components and leaves its hit in CurrentWindow, CurrentItem and ItemRect; ItemOperation
// then acts on it by op code. SetItemTag, SizeItem, SetItemColor and RedrawItem take no window or
// Tag but work on CurrentItem as an earlier call left it, and CloneItem works on TemplateItem, so
// a search or tbSetTemplateItem has to come first. A failed search clears CurrentItem, which makes
// those later steps do nothing.
Rect RectOf(const TControl& item) {
    return Rect{item.left(), item.top(), item.left() + item.width(), item.top() + item.height()};
}

// Clears what an earlier hit left, so that a step after a failed search cannot change the previous
// item. ItemRect keeps its old value.
void NotFound() {
    CurrentItem = nullptr;
    ToolboxGlobals.ItemIndex = 0;
}

void DescribeItem(TControl& item, int index) {
    ToolboxGlobals.ItemIndex = index;
    ToolboxGlobals.ItemVisible = item.visible() ? 1 : 0;
    // A disabled item reads as -1 here, while a hidden one reads as 0 in ItemVisible.
    ToolboxGlobals.ItemEnabled = item.enabled() ? 1 : -1;
    // ItemResID and ItemChecked are written only for their own kind of control; after any other
    // item they still hold earlier values.
    if (auto* label = qobject_cast<Tlabelp*>(&item)) ToolboxGlobals.ItemResID = label->resID;
    if (auto* radio = qobject_cast<TRadioButton*>(&item))
        ToolboxGlobals.ItemChecked = radio->checked() ? 1 : 0;
}

// The selected entry takes the keys: its window becomes the active window.
void SelectItem(TControl& item) {
    auto* edit = qobject_cast<TEdit*>(&item);
    if (edit && CurrentWindow && CurrentWindow->visible() && edit->visible() && edit->enabled()) {
        edit->setFocus();
        CurrentWindow->activate();
    }
}

void ShowItem(TControl& item) {
    item.show();
    // Counterpart of HideItem, which hides a panel along with its last visible member: showing one
    // member brings the panel back.
    if (TPanel* panel = item.parentPanel()) panel->show();
}

// A panel whose members are all hidden is hidden too.
void HideItem(TControl& item) {
    item.hide();
    TPanel* panel = item.parentPanel();
    TForm* window = item.owner();
    if (!panel || !window) return;
    for (int i = 0; i < window->componentCount(); ++i) {
        auto* other = qobject_cast<TControl*>(window->component(i));
        // One other visible member is enough to keep the panel.
        if (other && other != &item && other->parentPanel() == panel && other->visible()) return;
    }
    panel->hide();
}

// Removed from the search at once, deleted after the current event: the item may be
// the one whose handler is running.
void DisposeItem(TControl& item) {
    // Shared pointers to the item are dropped before its release, or CloneItem could later read a
    // control that no longer exists. CurrentItem needs no comparison, because ItemOperation has
    // just searched for this very item.
    if (TemplateItem == &item) TemplateItem = nullptr;
    if (CurrentMemo == &item) CurrentMemo = nullptr;
    CurrentItem = nullptr;
    if (TForm* window = item.owner()) window->releaseComponent(&item);
}

}  // namespace

// The first control with the Tag in component order wins; later ones with the same Tag are not
// reached. index may be null and is written only on a hit.
TControl* SearchItem(std::int32_t id, std::int32_t tag, int* index) {
    TForm* window = FindWindow(id);
    if (!window) {
        NotFound();
        return nullptr;
    }
    // Set before the Tag is looked for, so an existing window becomes current even when the item
    // is not found in it.
    CurrentWindow = window;
    for (int i = 0; i < window->componentCount(); ++i) {
        auto* item = qobject_cast<TControl*>(window->component(i));
        if (!item || item->tag() != tag) continue;
        CurrentItem = item;
        // Finding another kind of item leaves CurrentMemo at the last memo found.
        if (qobject_cast<TMemo*>(item)) CurrentMemo = item;
        ToolboxGlobals.ItemRect = RectOf(*item);
        if (index) *index = i;
        return item;
    }
    NotFound();
    return nullptr;
}

void ItemOperation(std::int32_t op, std::int32_t id, std::int32_t tag) {
    // Showing a negative Tag means hiding the positive one: tbShowItem with -12 searches for Tag
    // 12 and hides that item.
    if (op == tbShowItem && tag < 0) {
        op = tbHideItem;
        tag = tag == INT32_MIN ? tag : -tag;  // the one Tag without a positive counterpart
    }
    int index = 0;
    TControl* item = SearchItem(id, tag, &index);
    if (!item) return;
    switch (op) {
        case tbGetItem:
            DescribeItem(*item, index);
            break;
        case tbSelectItem:
            DescribeItem(*item, index);
            SelectItem(*item);
            break;
        case tbShowItem:
            ShowItem(*item);
            break;
        case tbHideItem:
            HideItem(*item);
            break;
        case tbEnableItem:
            item->setEnabled(true);
            break;
        case tbDisableItem:
            item->setEnabled(false);
            break;
        case tbDisposeItem:
            DisposeItem(*item);
            break;
        case tbSetTemplateItem:
            ToolboxGlobals.ItemIndex = index;
            // Later searches change CurrentItem but not TemplateItem, so one template can serve
            // several CloneItem calls.
            TemplateItem = item;
            break;
        default:
            break;
    }
}

// ---- cloning ----

namespace {

// Carries over only what belongs to this kind of control; Tag, bounds and visibility are set by
// CloneItem for all kinds alike.
TControl* CopyImage(TImage& from, TForm* window) {
    auto* copy = new TImage(window);
    copy->setPicture(from.picture().copy());
    copy->setStretch(from.stretch());
    copy->setTransparent(from.transparent());
    copy->setEnabled(from.enabled());
    copy->onMouseDown = from.onMouseDown;
    copy->onMouseUp = from.onMouseUp;
    return copy;
}

TControl* CopyPaintBox(TPaintBox& from, TForm* window) {
    auto* copy = new TPaintBox(window);
    copy->setPen(from.pen());
    copy->setBrush(from.brush());
    copy->onMouseDown = from.onMouseDown;
    copy->onMouseUp = from.onMouseUp;
    // A paint box gets its content from this handler, so a copy without it would stay empty.
    copy->onPaint = from.onPaint;
    copy->setEnabled(from.enabled());
    return copy;
}

TControl* CopyShape(TShape& from, TForm* window) {
    auto* copy = new TShape(window);
    copy->setPen(from.pen());
    copy->setBrush(from.brush());
    // CopiesTakeMouseDown decides for each template whether its handler goes along. The mouse-up
    // handler and the enabled state of a shape are not copied.
    if (CopiesTakeMouseDown(from)) copy->onMouseDown = from.onMouseDown;
    return copy;
}

// Any other template gives a caption label with resID and value 0.
TControl* CopyAsLabel(TControl& from, TForm* window) {
    auto* copy = new Tlabelp(window);
    auto* label = qobject_cast<Tlabelp*>(&from);
    // Off while caption and font are set, so that they do not resize the copy. A label template's
    // own setting is applied last; for other templates it stays off and the size given by
    // CloneItem holds.
    copy->setAutoSize(false);
    copy->setCaption(from.caption());
    copy->setFont(from.font());
    copy->setShowHint(from.showHint());
    copy->onMouseDown = from.onMouseDown;
    copy->onMouseUp = from.onMouseUp;
    if (label) {
        copy->setTransparent(label->transparent());
        copy->setAlignment(label->alignment());
        copy->setWordWrap(label->wordWrap());
        copy->setAutoSize(label->autoSize());
    }
    return copy;
}

}  // namespace

void CloneItem() {
    TControl* from = TemplateItem;
    if (!from || !from->owner()) return;
    TForm* window = from->owner();
    TControl* copy = nullptr;
    if (auto* image = qobject_cast<TImage*>(from))
        copy = CopyImage(*image, window);
    else if (auto* box = qobject_cast<TPaintBox*>(from))
        copy = CopyPaintBox(*box, window);
    else if (auto* shape = qobject_cast<TShape*>(from))
        copy = CopyShape(*shape, window);
    else
        copy = CopyAsLabel(*from, window);
    copy->hide();
    copy->setTag(from->tag());
    copy->setBounds(0, 0, from->width(), from->height());
    // Lets SetItemTag, SizeItem and SetItemColor follow directly. Until SetItemTag runs, copy and
    // template share a Tag, and a search stops at whichever comes first in the component list.
    CurrentItem = copy;
}

// ---- operations on the current item ----

void SetItemTag(std::int32_t tag) {
    if (CurrentItem) CurrentItem->setTag(tag);
}

// Takes the item by its position in CurrentWindow's component list, the number ItemIndex reports,
// and makes it the current item. A current item must already exist, so nothing moves after a
// failed search.
void MoveItem(std::int32_t index, std::int32_t mode, std::int32_t left, std::int32_t top) {
    if (!CurrentItem || !CurrentWindow) return;
    if (mode == 2 || mode == 3) {
        DragItem(index, mode);
        return;
    }
    if (mode != 0 && mode != 1) return;
    auto* item = qobject_cast<TControl*>(CurrentWindow->component(index));
    if (!item) return;  // a position outside the component list moves nothing
    CurrentItem = item;
    item->setLeft(left);
    item->setTop(top);
    ToolboxGlobals.MovedRect = RectOf(*item);
    // Mode 1 differs from mode 0 only in this immediate update of the window.
    if (mode == 1) CurrentWindow->updateNow();
}

void SizeItem(std::int32_t width, std::int32_t height) {
    if (!CurrentItem) return;
    CurrentItem->setHeight(height);
    CurrentItem->setWidth(width);
}

namespace {

// The high byte of a channel on the 16-bit scale, negative values being the upper half.
int ChannelHighByte(std::int32_t channel) {
    // 65535 gives 255 and 32768 gives 128; -1 has the low bits 0xFFFF and also gives 255. The mask
    // keeps the result within 0..255, the range QColor accepts.
    return static_cast<int>((static_cast<std::uint32_t>(channel) & 0xFFFFu) >> 8);
}

}  // namespace

void SetItemColor(std::int32_t which) {
    TControl* item = CurrentItem;
    if (!item) return;
    // Put back at the end, so the item keeps its place and size whatever the colour setters do to
    // its layout.
    const QRect kept = item->bounds();
    const RGBColor& rgb = ToolboxGlobals.TheRGB;
    const QColor colour(ChannelHighByte(rgb.red), ChannelHighByte(rgb.green),
                        ChannelHighByte(rgb.blue));
    if (which == 1) item->setColor(colour);
    if (which == 2) item->setFontColor(colour);
    item->setBounds(kept.x(), kept.y(), kept.width(), kept.height());
}

void RedrawItem() {
    TControl* item = CurrentItem;
    if (!item) return;
    // show() runs whatever the state was before, so a hidden item is visible afterwards. Its panel
    // is not touched, unlike in ShowItem.
    item->hide();
    item->show();
    item->redraw();
}

}  // namespace tvl
