// Pedigree files on disk: one read into the pedigree, and the pedigree saved to one.
#include "pedigree/pedigree_file_procedures.h"

#include <memory>

#include "pedigree/pedigree_file.h"
#include "state/shared_data.h"
#include "toolbox/file_reading.h"
#include "toolbox/file_saving.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

PedigreeFault ReadPedigreeFileAt(const std::string& path, PedigreeData& current) {
    std::string text;
    switch (ReadFileWhole(path, MaxPedigreeFileBytes, text)) {
        case FileReading::NotAFile:
            return PedigreeFault::Unreadable;
        case FileReading::Refused:
            return PedigreeFault::ReadRefused;
        case FileReading::TooLong:
            return PedigreeFault::TooLong;
        case FileReading::Read:
            break;
    }
    auto scratch = std::make_unique<PedigreeData>();
    PedigreeFault fault = ParsePedigreeFile(text, *scratch);
    if (fault == PedigreeFault::None) TakePedigree(*scratch, current);
    return fault;
}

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
