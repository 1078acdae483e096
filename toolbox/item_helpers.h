// Item helpers (a number, a string-list item, a TEXT or a picture into an item in one call)
// and the control accessors of CurrentItem.
#pragma once

#include <cstdint>
#include <string>

namespace tvl {

// ---- helpers (window = window id, item = item Tag) ----

// The item's caption := value with that many decimals; shown when show is true.
void SetItemNumber(std::int32_t window, std::int32_t item, std::int32_t decimals, double value,
                   bool show);
// The item's caption := item index of string list group. Leaves the text size at 10 points.
void SetItemIndString(std::int32_t group, std::int32_t index, std::int32_t window,
                      std::int32_t item);
// The memo item shows the TEXT.
void SetItemText(std::int32_t window, std::int32_t item, std::int32_t textId);

// Makes an image item current and paints it white for drawing; black is the colour.
void BeginItemPicture(std::int32_t item);
void BeginFormItemPicture(std::int32_t window, std::int32_t item);
// Ends drawing on the image: shows it when show is true, else hides it.
void EndItemPicture(std::int32_t item, bool show);
void EndFormItemPicture(std::int32_t window, std::int32_t item, bool show);

// Binds the variable to the item with the type code (unless the search gives ItemIndex
// 0) and shows its value when show is true.
void BindItemVariable(std::int32_t* variable, std::int32_t window, std::int32_t item,
                      std::int32_t typeCode, bool show);
void BindItemVariable(double* variable, std::int32_t window, std::int32_t item,
                      std::int32_t typeCode, bool show);
void BindItemVariable(std::string* variable, std::int32_t window, std::int32_t item,
                      std::int32_t typeCode, bool show);

// ---- accessors of CurrentItem (the item number is the ItemIndex of the last search) ----

void SetItemTitle(std::int32_t itemNumber, const std::string& text);
// Whether the last search found the item with this Tag in the window with this id and both
// are still there, so a loop that knows its item need not search for it again.
bool CurrentItemIs(std::int32_t window, std::int32_t tag);
// 1 when there is a CurrentItem, else the number given.
std::int32_t GetCtlMax(std::int32_t number);
// 0 when there is a CurrentItem, else the number given.
std::int32_t GetCtlMin(std::int32_t number);
// 1 for a checked check box or radio button, else 0.
std::int32_t GetCtlValue(std::int32_t itemNumber);
void SetCtlValue(std::int32_t itemNumber, std::int32_t value);

}  // namespace tvl
