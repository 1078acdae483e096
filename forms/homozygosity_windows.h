// Definitions and handlers of the homozygosity tutorial's screens, windows 371 to 376 and 383.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

// DrawImplicationArrows looks up items 51 and 52 of this window by number, so the definition must
// keep pictures under those Tags.
WindowDefinition W371Definition();
WindowDefinition W372Definition();
// DrawTableVerdictMarks paints the tick on item 91 and the cross on item 92, so those Tags must
// stay pictures.
WindowDefinition W373Definition();
WindowDefinition W374Definition();
// DrawAnswerMarks needs pictures 91, 92 and 94 here; the arrow on 94 is laid out for 40 x 20
// pixels.
WindowDefinition W375Definition();
WindowDefinition W376Definition();
WindowDefinition W383Definition();

namespace w372 {
// tutorial::BackButton has no action of its own, so a screen with a Back button passes in a
// handler. Next needs none, as NextButton relies on its OK kind.
void C980_32_BackClick(TComponent* sender);
}
namespace w373 {
// Each term's mouse-down drags it; its mouse-up ends the drag.
void C61_10_1FMouseDown(TComponent* sender, MouseButton button, int x, int y);
void C62_15_p2MouseDown(TComponent* sender, MouseButton button, int x, int y);
void C63_16_2pqMouseDown(TComponent* sender, MouseButton button, int x, int y);
void C64_17_q2MouseDown(TComponent* sender, MouseButton button, int x, int y);
void C65_11_FMouseDown(TComponent* sender, MouseButton button, int x, int y);
void C66_12_pMouseDown(TComponent* sender, MouseButton button, int x, int y);
void C67_14_0MouseDown(TComponent* sender, MouseButton button, int x, int y);
void C68_13_qMouseDown(TComponent* sender, MouseButton button, int x, int y);
// A term needs its mouse-up bound together with its mouse-down, or nothing would end the drag.
void C61_10_1FMouseUp(TComponent* sender, MouseButton button, int x, int y);
void C62_15_p2MouseUp(TComponent* sender, MouseButton button, int x, int y);
void C63_16_2pqMouseUp(TComponent* sender, MouseButton button, int x, int y);
void C64_17_q2MouseUp(TComponent* sender, MouseButton button, int x, int y);
void C65_11_FMouseUp(TComponent* sender, MouseButton button, int x, int y);
void C66_12_pMouseUp(TComponent* sender, MouseButton button, int x, int y);
void C67_14_0MouseUp(TComponent* sender, MouseButton button, int x, int y);
void C68_13_qMouseUp(TComponent* sender, MouseButton button, int x, int y);
void C970_8_MakeuptableformClick(TComponent* sender);
void C980_9_BackClick(TComponent* sender);
}  // namespace w373
namespace w374 {
void C980_8_BackClick(TComponent* sender);
}
namespace w375 {
void C24_SelectClick(TComponent* sender);
void C25_SelectClick(TComponent* sender);
void C26_SelectClick(TComponent* sender);
void C980_4_BackClick(TComponent* sender);
}  // namespace w375
namespace w376 {
void BitBtn1Click(TComponent* sender);
void Button1Click(TComponent* sender);
void C980_4_BackClick(TComponent* sender);
}  // namespace w376
namespace w383 {
// Windows 373 and 383 declare the same two click handler names; only the namespaces keep them
// apart, so qualify them when binding.
void C980_9_BackClick(TComponent* sender);
void C970_8_MakeuptableformClick(TComponent* sender);
}  // namespace w383

}  // namespace tvl
