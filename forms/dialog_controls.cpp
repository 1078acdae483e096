// Builders of the controls that the program's dialog windows share.
#include "forms/dialog_controls.h"

namespace tvl::dialog {

namespace {

// Fields not set here keep the defaults of ControlDefinition. The text font is a starting value
// that Label replaces with its own argument.
ControlDefinition Placed(ComponentClass kind, int tag, int left, int top, int width, int height) {
    ControlDefinition control;
    control.kind = kind;
    control.tag = tag;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.font = kTextFont;
    return control;
}

}  // namespace

ControlDefinition Base() {
    // Tag and bounds stay at their defaults, since this component is neither shown nor addressed.
    ControlDefinition base;
    base.kind = ComponentClass::Bevel;
    base.visible = false;
    return base;
}

ControlDefinition Label(int tag, int left, int top, int width, int height,
                        const std::string& caption, FontSpec font) {
    ControlDefinition label = Placed(ComponentClass::Label, tag, left, top, width, height);
    label.caption = caption;
    label.font = font;
    label.transparent = true;
    // Callers that need a single line must switch this off again, as tutorial::TextAt does.
    label.wordWrap = true;
    return label;
}

ControlDefinition Memo(int tag, int left, int top, int width, int height) {
    ControlDefinition memo = Placed(ComponentClass::Memo, tag, left, top, width, height);
    memo.readOnly = true;
    return memo;
}

// A null onClick leaves the button without a click handler, so its effect then rests on the button
// kind alone.
ControlDefinition Button(int tag, const std::string& caption, int left, int top, int width,
                         NotifyHandler onClick, ButtonKind kind) {
    ControlDefinition button = Placed(ComponentClass::Button, tag, left, top, width, kButtonHeight);
    button.caption = caption;
    button.buttonKind = kind;
    button.onClick = std::move(onClick);
    return button;
}

ControlDefinition BitButton(int tag, const std::string& caption, int left, int top, int width,
                            NotifyHandler onClick, ButtonKind kind) {
    // Built as a plain button first, so both classes share height, font, caption and handler; only
    // the component class is changed afterwards.
    ControlDefinition button = Button(tag, caption, left, top, width, std::move(onClick), kind);
    button.kind = ComponentClass::BitButton;
    return button;
}

ControlDefinition Picture(int tag, int left, int top, int width, int height) {
    // No image is set here; drawing routines find the control later by its Tag and paint on it.
    return Placed(ComponentClass::Image, tag, left, top, width, height);
}

ControlDefinition List(int tag, int left, int top, int width, int height) {
    // The list starts without entries; window code such as w300::FormCreate fills it.
    return Placed(ComponentClass::ListBox, tag, left, top, width, height);
}

}  // namespace tvl::dialog
