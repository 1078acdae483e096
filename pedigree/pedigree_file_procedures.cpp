// File > Save pedigree... and the reading of a saved pedigree.
#include "pedigree/pedigree_file_procedures.h"

#include "app/shared_data.h"
#include "pedigree/pedigree_file.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

void SavePedigreeFile() {
    ToolboxGlobals.TheFileName = "*.tvp";
    ToolboxCall(tbPutFile);
    if (!ToolboxGlobals.FileChosen) return;
    const std::string failure =
        WritePedigreeFileAt(ToolboxGlobals.TheFileName, SharedData.Pedigree);
    if (failure.empty()) return;
    ToolboxGlobals.TheText = failure;
    ToolboxCall(tbStopAlert);
}

void ReadPedigreeFile() {
    ToolboxCall(tbGetFile);
    if (!ToolboxGlobals.FileChosen) {
        SharedData.App.ProceedFlag = 0;
        return;
    }
    if (ReadPedigreeFileAt(ToolboxGlobals.TheFileName, SharedData.Pedigree) == PedigreeFault::None)
        return;
    ToolboxCall(tbGetIndString, RefusedFileGroup, RefusedFileIndex);
    ToolboxCall(tbStopAlert);
    SharedData.App.ProceedFlag = 0;
}

}  // namespace tvl
