// File > Save pedigree...: the pedigree written to the file that the user names.
#include "pedigree/pedigree_file_procedures.h"

#include "pedigree/pedigree_file.h"
#include "state/shared_data.h"
#include "toolbox/file_saving.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

// Once the pedigree is in the file nothing of it would be lost by replacing it or quitting.
void SavePedigreeFile() {
    ToolboxGlobals.TheFileName = "*.tvp";
    ToolboxCall(tbPutFile);
    if (!ToolboxGlobals.FileChosen) return;
    const std::string failure =
        SaveFileWhole(ToolboxGlobals.TheFileName, FormatPedigreeFile(SharedData.Pedigree));
    if (failure.empty()) {
        SharedData.Pedigree.PedigreeChanged = 0;
        return;
    }
    ToolboxGlobals.TheText = "The pedigree could not be saved: " + failure + ".";
    ToolboxCall(tbStopAlert);
}

}  // namespace tvl
