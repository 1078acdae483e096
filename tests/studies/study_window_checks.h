// What a window shown during a study leaves free, read from the real forms: the main window's
// menu bar, the screen's edges and the individuals that the study is about.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"
#include "classlib/seams.h"
#include "state/shared_data.h"
#include "tests/app/main_window_places.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl::test {

// The window's frame on the screen; for a window not shown yet, the frame that it will get.
inline QRect FrameOf(const TForm& window) {
    return QRect(window.left(), window.top(), window.width(), window.height());
}

// What individual i takes up on the screen: its symbol, the room of a marker framing it, and
// its letter while letters are shown.
inline QRect AreaOf(const TForm& main, int i) {
    const Rect& b = SharedData.Pedigree.IndividualBox[i];
    QRect area(b.left, b.top, b.right - b.left, b.bottom - b.top);
    ToolboxCall(tbGetItem, 753, 0, 0, 400 + SharedData.Pedigree.ReadingRank[i]);
    if (ToolboxGlobals.ItemIndex != 0 && ToolboxGlobals.ItemVisible) {
        const Rect& l = ToolboxGlobals.ItemRect;
        area |= QRect(l.left, l.top, l.right - l.left, l.bottom - l.top);
    }
    return area.adjusted(-5, -5, 5, 5).translated(main.clientToGlobal(QPoint(0, 0)));
}

// The individuals among those named whose areas the frame covers.
inline std::vector<int> IndividualsUnder(const QRect& frame, const TForm& main,
                                         const std::vector<int>& individuals) {
    std::vector<int> covered;
    for (int i : individuals)
        if (frame.intersects(AreaOf(main, i))) covered.push_back(i);
    return covered;
}

// The fewest of the areas that a frame of that size meets in bounds, of every place there. A frame
// slid up or left meets no new area until its edge reaches one, so the places at bounds' left or
// top, or just past an area's right or bottom edge, give the fewest.
inline std::size_t FewestMet(QSize size, const QRect& bounds, const std::vector<QRect>& areas) {
    std::vector<int> xs{bounds.left()}, ys{bounds.top()};
    for (const QRect& area : areas) {
        xs.push_back(area.right() + 1);
        ys.push_back(area.bottom() + 1);
    }
    std::size_t fewest = areas.size();
    for (int y : ys)
        for (int x : xs) {
            const QRect frame(QPoint(x, y), size);
            if (!bounds.contains(frame)) continue;
            const auto met = static_cast<std::size_t>(
                std::count_if(areas.begin(), areas.end(),
                              [&](const QRect& area) { return frame.intersects(area); }));
            fewest = std::min(fewest, met);
        }
    return fewest;
}

// Whether a frame of that size fits somewhere in bounds clear of the areas.
inline bool RoomFor(QSize size, const QRect& bounds, const std::vector<QRect>& areas) {
    return FewestMet(size, bounds, areas) == 0 && size.width() <= bounds.width() &&
           size.height() <= bounds.height();
}

// What the frame covers of the space past the screen's edges; of the individuals named, any
// where the screen has room for a frame of its size clear of them, else more than the fewest
// that it must cover in the drawing area that the screen shows (or on the screen where it does
// not fit there); of the other areas given (windows, buttons), where the screen has room for it
// clear of them and of the individuals; and of the menu bar, where the drawing area below it
// has that room. Empty when it covers none of these.
inline std::string CoveredBy(const QRect& frame, const TForm& main,
                             std::initializer_list<int> individuals,
                             const std::vector<QRect>& others = {}) {
    std::vector<QRect> studied;
    for (int i : individuals) studied.push_back(AreaOf(main, i));
    std::vector<QRect> areas = others;
    areas.insert(areas.end(), studied.begin(), studied.end());
    const QRect placeable = ScreenRect().adjusted(5, 5, 0, 0);
    const QRect area = VisibleDrawingArea(main).intersected(placeable);
    const QPoint origin = main.clientToGlobal(QPoint(0, 0));
    const int bar = main.formWidget()->menuBarHeight();
    const QRect menuBar(origin.x(), origin.y() - bar, main.clientWidth(), bar);
    std::string covered;
    if (frame.intersects(menuBar) && RoomFor(frame.size(), area, areas)) covered += " the menu bar";
    if (!ScreenRect().contains(frame)) covered += " the screen's edge";
    const std::vector<int> under = IndividualsUnder(frame, main, individuals);
    const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
    if (!under.empty() &&
        (RoomFor(frame.size(), placeable, studied) ||
         under.size() > FewestMet(frame.size(), fits ? area : placeable, studied)))
        for (int i : under) covered += " individual " + std::to_string(i);
    for (const QRect& other : others)
        if (frame.intersects(other) && RoomFor(frame.size(), placeable, areas))
            covered += " another area to keep free";
    return covered;
}

// A window and the top-left corner of its frame.
struct Corner {
    std::string window;
    QPoint corner;
};

// The corners of the windows of a study, in the order the study opens them, by the main
// window's place.
using CornerTable = std::map<std::string, std::vector<QPoint>>;

// The corners seen are those the table gives for the place; where it gives none, the failure
// lists the corners seen.
inline void ExpectCorners(const std::vector<Corner>& seen, const CornerTable& table,
                          const std::string& place) {
    std::string measured;
    for (const Corner& c : seen)
        measured +=
            "{" + std::to_string(c.corner.x()) + ", " + std::to_string(c.corner.y()) + "}, ";
    const auto expected = table.find(place);
    ASSERT_NE(expected, table.end()) << "measured: " << measured;
    ASSERT_EQ(seen.size(), expected->second.size()) << "measured: " << measured;
    for (std::size_t n = 0; n < seen.size(); ++n)
        EXPECT_EQ(seen[n].corner, expected->second[n]) << seen[n].window;
}

// Shows the main window over the usable screen, and records every modal window with its frame
// in asked before the scripted answer is given.
inline void RecordAskedWindows(std::vector<std::pair<int, QRect>>& asked) {
    ToolboxCall(tbShowWindow, 753);
    ToolboxCall(tbSizeWindow, 753, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight);
    const auto scripted = TestSeams().modalResponder;
    TestSeams().modalResponder = [&asked, scripted](TForm& form) {
        asked.push_back({form.tag(), FrameOf(form)});
        return scripted(form);
    };
}

// The shown floating window, of those given, whose frame holds the point on the screen; 0 when
// none does and a click there reaches the main window.
inline int WindowOver(QPoint point, std::initializer_list<int> windows) {
    for (int window : windows) {
        const TForm* form = FindWindow(window);
        if (form && form->visible() && FrameOf(*form).contains(point)) return window;
    }
    return 0;
}

}  // namespace tvl::test
