// The main window's open and save dialogs behind tbGetFile and tbPutFile.
#include <filesystem>

#include "classlib/dialogs.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {

namespace {

constexpr const char* kPedigreeFilter = "Tovalin Pedigree File (*.tvp)";
constexpr const char* kPedigreeExtension = "tvp";

// Both dialogs list pedigree files and add the extension to a name typed without one.
FileDialogRequest MainWindowDialog(bool save) {
    FileDialogRequest request;
    request.save = save;
    request.filter = kPedigreeFilter;
    request.defaultExtension = kPedigreeExtension;
    if (save) request.proposedName = ToolboxGlobals.TheFileName;
    return request;
}

// A name without an extension is the pedigree file of that name, as the dialog's own default
// suffix makes it; on opening, an existing file of exactly that name is taken as it is.
std::string WithPedigreeExtension(const std::string& chosen, bool save) {
    const std::filesystem::path path(chosen);
    if (path.has_extension() || path.filename().empty()) return chosen;
    std::error_code ignored;
    if (!save && std::filesystem::exists(path, ignored)) return chosen;
    return chosen + "." + kPedigreeExtension;
}

}  // namespace

// The whole path is kept, however long: a path cut short would name another file.
void FileDialogOperation(std::int32_t op) {
    const bool save = op == tbPutFile;
    const std::optional<std::string> path = RunFileDialog(MainWindowDialog(save));
    if (!path) {
        ToolboxGlobals.FileChosen = 0;
        return;
    }
    ToolboxGlobals.TheFileName = WithPedigreeExtension(*path, save);
    ToolboxGlobals.FileChosen = 1;
}

}  // namespace tvl
