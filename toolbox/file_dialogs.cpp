// The main window's open and save dialogs behind tbGetFile and tbPutFile.
#include "classlib/dialogs.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {

namespace {

// The open dialog adds the extension tvp; the save dialog lists pedigree files and writes
// under the name exactly as chosen.
FileDialogRequest MainWindowDialog(bool save) {
    FileDialogRequest request;
    request.save = save;
    if (save) {
        request.filter = "Tovalin Pedigree File (*.tvp)";
        request.proposedName = ToolboxGlobals.TheFileName;
    } else {
        request.defaultExtension = "tvp";
    }
    return request;
}

}  // namespace

// The whole path is kept, however long: a path cut short would name another file.
void FileDialogOperation(std::int32_t op) {
    const std::optional<std::string> path = RunFileDialog(MainWindowDialog(op == tbPutFile));
    if (!path) {
        ToolboxGlobals.FileChosen = 0;
        return;
    }
    ToolboxGlobals.TheFileName = *path;
    ToolboxGlobals.FileChosen = 1;
}

}  // namespace tvl
