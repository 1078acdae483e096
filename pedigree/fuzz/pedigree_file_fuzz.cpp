// Fuzz target: arbitrary bytes as a saved pedigree file, then analysis and layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "pedigree/generation_layout.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_file.h"

using namespace tvl;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto ped = std::make_unique<PedigreeData>();
    if (ParsePedigreeFile(text, *ped) != PedigreeFault::None) return 0;

    // A sound file writes back to a file that reads the same.
    auto again = std::make_unique<PedigreeData>();
    const std::string written = FormatPedigreeFile(*ped);
    Require(ParsePedigreeFile(written, *again) == PedigreeFault::None);
    Require(FormatPedigreeFile(*again) == written);

    AnalysePedigreeData(*ped);
    Require(ped->PedigreeStatus >= StatusAtMostOne &&
            ped->PedigreeStatus <= StatusTooLargeForCalculation);
    const LayoutFrame frame{1024, 768, {632, 368, 732, 458}};
    if (ped->PedigreeStatus == StatusConsistent || ped->PedigreeStatus == StatusLayoutRows) {
        LayoutResult result =
            LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, frame);
        Require(result != LayoutResult::BeyondLimits);
        for (int i = 1; result == LayoutResult::Done && i <= ped->IndividualCount; ++i) {
            const Rect& box = ped->IndividualBox[i];
            Require(box.top >= 0 && box.bottom <= frame.UsableHeight);
        }
    }
    LayOutGenerationsIn(*ped, ped->AlternateBox, ThumbnailLayout, frame);
    return 0;
}
