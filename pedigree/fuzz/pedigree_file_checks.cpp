// The properties of the pedigree file reader over arbitrary bytes.
#include "pedigree/fuzz/pedigree_file_checks.h"

#include <memory>

#include "pedigree/generation_layout.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_file.h"

namespace tvl {

// Runs the bytes through the reader, the writer, the analysis and both layouts, and returns the
// text of the first property that fails. Refused input counts as a pass, since the properties
// concern only files the reader accepts.
std::string CheckPedigreeFileBytes(std::string_view bytes) {
    auto ped = std::make_unique<PedigreeData>();
    if (ParsePedigreeFile(bytes, *ped) != PedigreeFault::None) return {};

    auto again = std::make_unique<PedigreeData>();
    const std::string written = FormatPedigreeFile(*ped);
    if (ParsePedigreeFile(written, *again) != PedigreeFault::None)
        return "a sound file, written back, is refused";
    // The two written texts are compared, not the text with the input, so input in another
    // accepted form still passes.
    if (FormatPedigreeFile(*again) != written) return "a sound file does not read back the same";

    AnalysePedigreeData(*ped);
    if (ped->PedigreeStatus < StatusAtMostOne || ped->PedigreeStatus > StatusTooLargeForCalculation)
        return "the analysis gives an unknown status";
    const LayoutFrame frame{1024, 768, {632, 368, 732, 458}};
    if (ped->PedigreeStatus == StatusConsistent || ped->PedigreeStatus == StatusLayoutRows) {
        const LayoutResult result =
            LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, frame);
        if (result == LayoutResult::BeyondLimits) return "the simulation layout is beyond limits";
        // Boxes are checked only after Done, because any other result leaves them unset. The check
        // covers the vertical extent alone.
        for (int i = 1; result == LayoutResult::Done && i <= ped->IndividualCount; ++i) {
            const Rect& box = ped->IndividualBox[i];
            if (box.top < 0 || box.bottom > frame.UsableHeight)
                return "individual " + std::to_string(i) + " is laid out off the screen";
        }
    }
    // Runs for every status, so it also meets pedigrees the simulation layout skips; its result is
    // not examined.
    LayOutGenerationsIn(*ped, ped->AlternateBox, ThumbnailLayout, frame);
    return {};
}

}  // namespace tvl
