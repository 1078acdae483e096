// Window search and the window operations of ToolboxCall.
#include <cstdlib>

#include "classlib/application.h"
#include "classlib/dialogs.h"
#include "classlib/graphic_controls.h"
#include "toolbox/string_table.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_factory.h"
#include "toolbox/window_titles.h"

namespace tvl {

// ---- window search ----

// The first window in creation order whose Tag is the id. A released window has left
// the list already, so a search never finds one that is about to be deleted.
TForm* FindWindow(std::int32_t id) {
    return TApplication::instance().findForm(id);
}

void ReportWindowNotFound(std::int32_t id) {
    ShowMessageBox(AlertKind::Warning, "Window " + std::to_string(id) + " not found etc");
}

// ---- window operations ----

namespace {

// The title of a window that has none of its own.
constexpr const char* kProgramTitle = "Tovalin";

// A label needs both a positive resID and a positive value to be filled; others keep their design
// caption. The cast gives null for components of other classes, which are passed over.
void FillCaptionLabels(TForm& window) {
    for (int i = 0; i < window.componentCount(); ++i) {
        auto* label = qobject_cast<Tlabelp*>(window.component(i));
        if (label && label->resID > 0 && label->value > 0)
            label->setCaption(GetIndString(label->resID, label->value));
    }
}

}  // namespace

// Opening reuses a form that already has the id and creates one only when none is found. It does
// not show the window: mode 0 hides it, mode 2 makes it floating, and other modes leave both as
// they are. Labels and title are set again on each call, so a title given by SetWTitle is lost on
// reopening.
void OpenWindow(std::int32_t id, std::int32_t mode) {
    // The absolute value is taken in 64 bits because that of -2147483648 does not fit in 32; an id
    // of -310 opens window 310.
    const auto wanted = static_cast<std::int32_t>(std::llabs(static_cast<long long>(id)));
    if (wanted < 0) return;  // the one id without an absolute value in 32 bits
    TForm* window = FindWindow(wanted);
    if (!window) window = CreateFace(wanted);
    if (!window) return;
    CurrentWindow = window;
    if (mode == 0) window->hide();
    if (mode == 2) window->setFloating(true);
    FillCaptionLabels(*window);
    const std::string title = WindowTitleOf(wanted);
    window->setTitle(title.empty() ? kProgramTitle : title);
}

void DisposeWindow(std::int32_t id) {
    TForm* window = FindWindow(id);
    if (!window) {
        ReportWindowNotFound(id);
        return;
    }
    CurrentWindow = window;
    // The form leaves the application's list here, so a later search by this id no longer finds
    // it.
    TApplication::instance().releaseForm(window);
}

void RunModalDialog(std::int32_t id) {
    TForm* window = FindWindow(id);
    if (!window) return;
    CurrentWindow = window;
    const int result = window->showModal();
    // Any other result leaves ItemHit as it was, including a value set while the dialog ran.
    if (result == mrOk) ToolboxGlobals.ItemHit = 1000;
    if (result == mrCancel) ToolboxGlobals.ItemHit = 990;
}

void SizeWindow(std::int32_t id, std::int32_t width, std::int32_t height) {
    TForm* window = FindWindow(id);
    if (!window) {
        ReportWindowNotFound(id);
        return;
    }
    CurrentWindow = window;
    window->setOuterSize(width, height);
}

// The vertical position comes before the horizontal one, unlike in Point.
void MoveWindow(std::int32_t id, std::int32_t top, std::int32_t left) {
    TForm* window = FindWindow(id);
    if (!window) {
        ReportWindowNotFound(id);
        return;
    }
    CurrentWindow = window;
    window->setLeft(left);
    window->setTop(top);
}

// Unlike HideWindow, this neither reports a missing window nor changes CurrentWindow.
void ShowWindow(std::int32_t id) {
    if (TForm* window = FindWindow(id)) window->show();
}

void HideWindow(std::int32_t id) {
    TForm* window = FindWindow(id);
    if (!window) {
        ReportWindowNotFound(id);
        return;
    }
    CurrentWindow = window;
    window->hide();
}

// The answer goes into ToolboxGlobals; when the window is missing, the values of the previous call
// remain there.
void GetWindowInfo(std::int32_t id) {
    TForm* window = FindWindow(id);
    if (!window) {
        ReportWindowNotFound(id);
        return;
    }
    CurrentWindow = window;
    ToolboxGlobals.WindowItemCount = window->componentCount();
    ToolboxGlobals.ItemRect = Rect{window->left(), window->top(), window->left() + window->width(),
                                   window->top() + window->height()};
}

// A missing window gives a default Point and no report, so the caller cannot tell the two cases
// apart by the result.
Point ClientOriginOnScreen(std::int32_t id) {
    const TForm* window = FindWindow(id);
    if (!window) return Point{};
    const QPoint origin = window->clientToGlobal(QPoint(0, 0));
    return Point{origin.x(), origin.y()};
}

// Works on the window that an earlier call made current, so the order of calls decides which one
// is redrawn.
void UpdateWindow() {
    if (CurrentWindow) CurrentWindow->updateNow();
}

// Both CurrentWindow and TheFileName must be set beforehand; without a current window nothing
// happens.
void SetWTitle() {
    if (CurrentWindow) CurrentWindow->setTitle(ToolboxGlobals.TheFileName);
}

}  // namespace tvl
