// Polled mouse loops: their turn and end condition, and lines and frames drawn over the window.
#include "toolbox/mouse_loop.h"

#include <QPainter>
#include <memory>
#include <vector>

#include "classlib/application.h"
#include "classlib/form.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

std::vector<std::unique_ptr<CommandBlock>> loopBlocks;

TForm* MainForm() {
    TApplication& app = TApplication::instance();
    if (TForm* main = app.findForm(ToolboxProgram.MainWindowId)) return main;
    return app.mainForm();
}

// Paints on the main window's overlay with a pen of the width and colour, without smoothing;
// only the area, widened by the pen, is repainted.
template <class Paint>
void SketchOnWindow(QRect area, std::int32_t penWidth, bool black, Paint paint) {
    TForm* window = MainForm();
    if (!window || window->overlay().isNull()) return;
    {
        QPainter painter(&window->overlay());
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(black ? Qt::black : Qt::white);
        pen.setWidth(std::max(1, penWidth));
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        paint(painter);
    }
    const int reach = std::max(1, penWidth);
    window->overlayChanged(area.normalized().adjusted(-reach, -reach, reach, reach));
}

}  // namespace

// ---- the loop ----

void BeginMouseLoop() {
    loopBlocks.push_back(std::make_unique<CommandBlock>());
}

void EndMouseLoop() {
    if (!loopBlocks.empty()) loopBlocks.pop_back();
}

bool MouseLoopGoesOn() {
    return MouseIsDown != 0 && MouseButtonDown();
}

void LetMessagesRun() {
    const bool scripted = static_cast<bool>(TestSeams().pointer);
    TApplication::instance().waitForMessages(scripted ? 0 : 15);
}

Rect MainClientArea() {
    TForm* window = MainForm();
    if (!window) return Rect{};
    return Rect{0, 0, window->clientWidth(), window->clientHeight()};
}

// ---- drawing over the main window ----

void SketchLine(Point from, Point to, std::int32_t penWidth, bool black) {
    SketchOnWindow(
        QRect(QPoint(from.h, from.v), QPoint(to.h, to.v)), penWidth, black,
        [&](QPainter& painter) { painter.drawLine(QPoint(from.h, from.v), QPoint(to.h, to.v)); });
}

void SketchFrame(const Rect& r, bool oval, std::int32_t penWidth, bool black) {
    const int half = std::max(1, penWidth) / 2;
    const QRect frame(r.left + half, r.top + half, r.right - r.left - 2 * half,
                      r.bottom - r.top - 2 * half);
    SketchOnWindow(frame, penWidth, black, [&](QPainter& painter) {
        if (oval)
            painter.drawEllipse(frame);
        else
            painter.drawRect(frame);
    });
}

}  // namespace tvl
