// ToolboxCall, the dispatcher of the toolbox layer, with its op codes and typed companions.
#pragma once

#include <cstdint>
#include <string>

namespace tvl {

// ---- op codes ----
constexpr std::int32_t tbOpenWindow = -1201;
constexpr std::int32_t tbDisposeWindow = -1202;
constexpr std::int32_t tbModalDialog = -1203;
constexpr std::int32_t tbSizeWindow = -1204;
constexpr std::int32_t tbMoveWindow = -1205;
constexpr std::int32_t tbShowWindow = -1206;
constexpr std::int32_t tbHideWindow = -1207;
constexpr std::int32_t tbGetWindowInfo = -1209;
constexpr std::int32_t tbUpdateWindow = -53;
constexpr std::int32_t tbSetWTitle = 252;
constexpr std::int32_t tbGetItem = -1211;
constexpr std::int32_t tbSelectItem = -1220;
constexpr std::int32_t tbShowItem = -1212;
constexpr std::int32_t tbHideItem = -1231;
constexpr std::int32_t tbEnableItem = -1219;
constexpr std::int32_t tbDisableItem = -1232;
constexpr std::int32_t tbDisposeItem = -1221;
constexpr std::int32_t tbSetTemplateItem = -1208;
constexpr std::int32_t tbCloneItem = -1216;
constexpr std::int32_t tbSetItemTag = -1228;
constexpr std::int32_t tbMoveItem = -1226;
constexpr std::int32_t tbSizeItem = -1225;
constexpr std::int32_t tbSetItemColor = -1227;
constexpr std::int32_t tbRedrawItem = -1217;
constexpr std::int32_t tbReadItemValue = -1213;
constexpr std::int32_t tbShowItemValue = -1214;
constexpr std::int32_t tbMenuItem = 161;
constexpr std::int32_t tbAlert = 261;
constexpr std::int32_t tbStopAlert = 262;
constexpr std::int32_t tbNoteAlert = 263;
constexpr std::int32_t tbCautionAlert = 264;
constexpr std::int32_t NumtoS = 471;
constexpr std::int32_t StoNum = 481;
constexpr std::int32_t tbGetIndString = 491;
constexpr std::int32_t tbGetFile = 201;
constexpr std::int32_t tbPutFile = 202;
constexpr std::int32_t tbInitCursor = 0;
constexpr std::int32_t tbSetCursor = 121;
constexpr std::int32_t tbInitToolbox = -61;

// Performs the operation op on window id (or, for the operations on CurrentItem, the
// ItemIndex of the last search) with the further words p4, p5, p6; results go to
// ToolboxGlobals and the layer scalars. Unknown op codes do nothing.
void ToolboxCall(std::int32_t op, std::int32_t id = 0, std::int32_t p4 = 0, std::int32_t p5 = 0,
                 std::int32_t p6 = 0);

// tbBindItem: its variable cannot travel in a 32-bit word, so it is both the op code and a
// typed call that binds the variable to CurrentItem's Tag with the type code (2 or 3 for
// integers, 5 for reals, negative for strings, 11 for none). Through ToolboxCall it has
// no variable and binds nothing.
struct BindItemOperation {
    constexpr operator std::int32_t() const { return -1210; }
    void operator()(std::int32_t* variable, std::int32_t typeCode) const;
    void operator()(double* variable, std::int32_t typeCode) const;
    void operator()(std::string* variable, std::int32_t typeCode) const;
};
inline constexpr BindItemOperation tbBindItem{};

}  // namespace tvl
