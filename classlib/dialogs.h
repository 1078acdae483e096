// Message boxes with one OK button, and the file and colour dialogs.
#pragma once

#include <optional>
#include <string>

#include "classlib/seams.h"

namespace tvl {

// A modal message box of the given kind with the text and one OK button.
void ShowMessageBox(AlertKind kind, const std::string& text);

// The open or save dialog; the chosen path, or nothing when cancelled.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request);

// The colour dialog, opened with the colour it returned last (black the first time).
std::optional<QColor> RunColourDialog();

}  // namespace tvl
