// Handlers of the windows besides the main window: forwards and direct handlers.
#pragma once

#include "toolbox/events.h"

namespace tvl {

// ---- modal windows: each button records its Tag and ends the modal run ----

namespace w200 {
void BitBtn2Click(TComponent* sender);
}
namespace w204 {
void C970_RepresentingpedigrClick(TComponent* sender);
}
namespace w205 {
void C950_CalculationmodeClick(TComponent* sender);
void C980_BackClick(TComponent* sender);
}  // namespace w205
namespace w300 {
void C980_BackClick(TComponent* sender);
void C970_AboutpedigreesClick(TComponent* sender);
void C990_CancelClick(TComponent* sender);
}  // namespace w300
namespace w310 {
void C4_ColoursClick(TComponent* sender);
void C3_SInglechromosomeClick(TComponent* sender);
}  // namespace w310
namespace w330 {
void C2_GuideClick(TComponent* sender);
}
namespace w332 {
void C3_ShowidenticalsClick(TComponent* sender);
}
namespace w798 {
void BitBtn1Click(TComponent* sender);
void BitBtn2Click(TComponent* sender);
}  // namespace w798

// ---- modeless windows: each control passes its click to the command dispatcher ----

namespace w220 {
void labelp1Click(TComponent* sender);
void labelp2Click(TComponent* sender);
void labelp2MouseDown(TComponent* sender, MouseButton button, int x, int y);
void Shape1MouseDown(TComponent* sender, MouseButton button, int x, int y);
void C92_ExplainpathlistClick(TComponent* sender);
}  // namespace w220
namespace w329 {
void C1_Click(TComponent* sender);
void C3_BackClick(TComponent* sender);
void C5_LeaveClick(TComponent* sender);
void C4_NextClick(TComponent* sender);
}  // namespace w329
namespace w340 {
void C31_FormulaClick(TComponent* sender);
void C32_ShowpathsClick(TComponent* sender);
void C33_HidewindowClick(TComponent* sender);
void C34_DoneClick(TComponent* sender);
}  // namespace w340
namespace w342 {
void C10_Click(TComponent* sender);
void C11_ShowallClick(TComponent* sender);
void C9_NextClick(TComponent* sender);
void C22_ShowanswerClick(TComponent* sender);
}  // namespace w342

// ---- direct handlers: the window stays open ----

namespace w250 {
void C4_LabelClick(TComponent* sender);
}

}  // namespace tvl
