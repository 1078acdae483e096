// What a window shown during a study leaves free, read from the real forms: the main window's
// menu bar, the screen's edges and the individuals that the study is about.
#pragma once

#include <QPoint>
#include <QRect>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "classlib/form.h"
#include "classlib/seams.h"
#include "state/shared_data.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_placement.h"

namespace tvl::test {

// The window as a window manager frames it, from its frame's top-left corner: its client area
// with the room for a title bar and borders that the program leaves, which is more than the
// offscreen platform's frame.
inline QRect FrameWithRoom(const TForm& window) {
    return QRect(window.left(), window.top(), window.clientWidth() + FrameRoomWidth,
                 window.clientHeight() + FrameRoomHeight);
}

// What the frame covers of the menu bar (all above main's client area), of the individuals
// named and of the space past the usable screen's edges; empty when it covers none of these.
inline std::string CoveredBy(const QRect& frame, const TForm& main,
                             std::initializer_list<int> individuals) {
    std::string covered;
    const QPoint origin = main.clientToGlobal(QPoint(0, 0));
    if (frame.top() < origin.y()) covered += " the menu bar";
    if (!QRect(0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight).contains(frame))
        covered += " the screen's edge";
    for (int i : individuals) {
        const Rect& b = SharedData.Pedigree.IndividualBox[i];
        if (frame.intersects(
                QRect(origin + QPoint(b.left, b.top), QSize(b.right - b.left, b.bottom - b.top))))
            covered += " individual " + std::to_string(i);
    }
    return covered;
}

// Shows the main window over the usable screen, and records every modal window with its frame
// in asked before the scripted answer is given.
inline void RecordAskedWindows(std::vector<std::pair<int, QRect>>& asked) {
    ToolboxCall(tbShowWindow, 753);
    ToolboxCall(tbSizeWindow, 753, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    const auto scripted = TestSeams().modalResponder;
    TestSeams().modalResponder = [&asked, scripted](TForm& form) {
        asked.push_back({form.tag(), FrameWithRoom(form)});
        return scripted(form);
    };
}

}  // namespace tvl::test
