// Handlers of the windows besides the main window.
#include "app/window_handlers.h"

#include "studies/colour_window.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

// ---- modal windows: the opener reads the item hit ----

namespace w200 {
// The sender is the only thing passed on, so the button's Tag alone tells the opener which button
// ended the window; a new button here needs a Tag of its own.
void BitBtn2Click(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w200

namespace w204 {
void C970_RepresentingpedigrClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w204

namespace w205 {
void C950_CalculationmodeClick(TComponent* sender) {
    DialogClick(sender);
}
void C980_BackClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w205

namespace w300 {
// Shares its name with the handler in w205; the window's namespace keeps the two apart, so a
// handler must be connected by its qualified name.
void C980_BackClick(TComponent* sender) {
    DialogClick(sender);
}
void C970_AboutpedigreesClick(TComponent* sender) {
    DialogClick(sender);
}
void C990_CancelClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w300

namespace w310 {
void C4_ColoursClick(TComponent* sender) {
    DialogClick(sender);
}
void C3_SInglechromosomeClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w310

namespace w330 {
void C2_GuideClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w330

namespace w332 {
void C3_ShowidenticalsClick(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w332

namespace w798 {
void BitBtn1Click(TComponent* sender) {
    DialogClick(sender);
}
// Same body as BitBtn1Click: the two buttons differ only through the sender, not through the
// handler that runs.
void BitBtn2Click(TComponent* sender) {
    DialogClick(sender);
}
}  // namespace w798

// ---- modeless windows: the dispatcher acts ----

namespace w220 {
// No opener waits for a result from this window, so the click has to be acted on through the
// dispatcher instead of being left as an item hit.
void labelp1Click(TComponent* sender) {
    CommandClick(sender);
}
void labelp2Click(TComponent* sender) {
    CommandClick(sender);
}
// The mouse button and the position are dropped, so a right press at the edge counts the same as a
// left press in the middle.
void labelp2MouseDown(TComponent* sender, MouseButton, int, int) {
    CommandClick(sender);
}
// Acts on the press, without waiting for the release.
void Shape1MouseDown(TComponent* sender, MouseButton, int, int) {
    CommandClick(sender);
}
void C92_ExplainpathlistClick(TComponent* sender) {
    CommandClick(sender);
}
}  // namespace w220

namespace w329 {
void C1_Click(TComponent* sender) {
    CommandClick(sender);
}
void C3_BackClick(TComponent* sender) {
    CommandClick(sender);
}
void C5_LeaveClick(TComponent* sender) {
    CommandClick(sender);
}
void C4_NextClick(TComponent* sender) {
    CommandClick(sender);
}
}  // namespace w329

namespace w340 {
void C31_FormulaClick(TComponent* sender) {
    CommandClick(sender);
}
void C32_ShowpathsClick(TComponent* sender) {
    CommandClick(sender);
}
void C33_HidewindowClick(TComponent* sender) {
    CommandClick(sender);
}
void C34_DoneClick(TComponent* sender) {
    CommandClick(sender);
}
}  // namespace w340

namespace w342 {
void C10_Click(TComponent* sender) {
    CommandClick(sender);
}
void C11_ShowallClick(TComponent* sender) {
    CommandClick(sender);
}
void C9_NextClick(TComponent* sender) {
    CommandClick(sender);
}
void C22_ShowanswerClick(TComponent* sender) {
    CommandClick(sender);
}
}  // namespace w342

// ---- direct handlers: the window stays open ----

namespace w250 {
void C4_LabelClick(TComponent* sender) {
    // Must come before PickSwatchColour, which takes no argument: the item hit is how this handler
    // says which label was clicked. The sender is read here directly, so it must not be null.
    ToolboxGlobals.ItemHit = sender->tag();
    PickSwatchColour();
}
}  // namespace w250

}  // namespace tvl
