// The study overlays on the pedigree drawing: traced and highlighted pathways, the study
// frames and the colour of the selected path-list row.
#include "studies/tracing_view.h"

#include "pedigree/line_geometry.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editing_core.h"
#include "state/shared_data.h"
#include "studies/path_list.h"
#include "toolbox/item_steps.h"

namespace tvl {

namespace {

// The steps of pathway positions 1..n, skipping individuals that no longer exist.
template <typename StepAction>
void ForEachPathwayStep(std::int32_t n, const Pathway& pathway, StepAction action) {
    if (n > MaxPathwayLength) n = MaxPathwayLength;
    for (std::int32_t k = 1; k < n; ++k) {
        const std::int32_t x = pathway[k], y = pathway[k + 1];
        if (IsIndividualOf(SharedData.Pedigree, x) && IsIndividualOf(SharedData.Pedigree, y))
            action(StepOfPathway(SharedData.Pedigree, x, y));
    }
}

// The lines of the pathway's steps, each erased and then drawn in the style.
void RedrawPathwaySteps(std::int32_t n, const Pathway& pathway, std::int32_t style,
                        bool updateBetween) {
    ForEachPathwayStep(n, pathway, [style, updateBetween](const PathwayStep& step) {
        DrawDescentLine(step.parent, step.child, EraseLineStyle);
        if (style == EraseLineStyle) return;
        if (updateBetween) ToolboxCall(tbUpdateWindow);
        DrawDescentLine(step.parent, step.child, style);
    });
}

}  // namespace

void HighlightPathway(std::int32_t n, const Pathway& pathway) {
    RedrawPathwaySteps(n, pathway, HighlightLineStyle, true);
}

// The wide white pen also takes pixels from the lines that meet or cross the step's line, so
// every line is drawn again and the steps still traced go over them in red once more.
void TakeBackTracedStep(std::int32_t x, std::int32_t y) {
    const PathwayStep step = StepOfPathway(SharedData.Pedigree, x, y);
    DrawDescentLine(step.parent, step.child, RestoreLineStyle);
    DrawDescentLines();
    const PathwayTables& tables = SharedData.Pathways;
    ForEachPathwayStep(tables.CurrentPathLength, tables.CurrentPathway, [](const PathwayStep& s) {
        DrawDescentLine(s.parent, s.child, TraceLineStyle);
    });
}

void RedrawTracingView() {
    const PathwayTables& tables = SharedData.Pathways;
    const StudyState& study = SharedData.Study;
    ToolboxCall(tbGetWindowInfo, ToolboxProgram.MainWindowId);
    RedrawPathwaySteps(tables.CurrentPathLength, tables.CurrentPathway, EraseLineStyle, false);
    DrawDescentLines();

    for (std::int32_t marker : {777, 778, 779}) RedrawMainItem(marker);
    if (study.InbreedingStage > 0) {
        HideMainItem(778);
        HideMainItem(779);
    } else if (study.SharingStage > 0) {
        HideMainItem(777);
    }

    if (tables.PathRowSelected != 0) RestorePathRowColour(tables.SelectedPathRow);
}

}  // namespace tvl
