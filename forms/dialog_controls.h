// Builders of the controls that the program's dialog windows share.
#pragma once

#include <string>

#include "toolbox/window_factory.h"

namespace tvl::dialog {

inline const FontSpec kTextFont{"MS Sans Serif", 13, false};
inline const FontSpec kHeadingFont{"Arial", 16, true};
inline const FontSpec kTitleFont{"Arial", 22, true};

// The non-addressable first component of every window.
ControlDefinition Base();
// A word-wrapped caption label, empty until the program gives it a text.
ControlDefinition Label(int tag, int left, int top, int width, int height,
                        const std::string& caption = "", FontSpec font = kTextFont);
// A read-only memo for a TEXT resource.
ControlDefinition Memo(int tag, int left, int top, int width, int height);
// A push button of 28 pixels' height.
ControlDefinition Button(int tag, const std::string& caption, int left, int top, int width,
                         NotifyHandler onClick = nullptr, ButtonKind kind = ButtonKind::Plain);
ControlDefinition BitButton(int tag, const std::string& caption, int left, int top, int width,
                            NotifyHandler onClick = nullptr, ButtonKind kind = ButtonKind::Plain);
// An image that the program draws on.
ControlDefinition Picture(int tag, int left, int top, int width, int height);
ControlDefinition List(int tag, int left, int top, int width, int height);

inline constexpr int kButtonHeight = 28;

}  // namespace tvl::dialog
