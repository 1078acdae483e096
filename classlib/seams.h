// Test seams of the class library: each is off by default and set only by tests.
#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tvl {

class TForm;

enum class AlertKind { Information, Error, Warning };

struct FileDialogRequest {
    bool save = false;
    std::string filter;            // e.g. "Tovalin Pedigree File (*.tvp)"
    std::string defaultExtension;  // without the dot; empty: none added
    std::string proposedName;
};

// Scripted pointer: positions in screen coordinates and the button state that the
// polled mouse loops read instead of the real pointer.
struct PointerState {
    QPoint globalPosition;
    bool buttonDown = false;
};

struct ScreenInfo {
    int width = 1024;
    int height = 768;
    int logicalDpi = 96;
};

struct Seams {
    // Called instead of the modal loop. It may set control states or click a button;
    // it returns the modal result, or 0 to take the result that a clicked button set.
    std::function<int(TForm&)> modalResponder;
    // Records message-box texts and kinds instead of showing the boxes.
    std::function<void(AlertKind, const std::string&)> alertSink;
    // Returns the chosen path, or nothing for a cancelled dialog.
    std::function<std::optional<std::string>(const FileDialogRequest&)> fileDialog;
    // Returns the chosen colour, or nothing for a cancelled dialog.
    std::function<std::optional<QColor>(QColor start)> colourDialog;
    // Millisecond clock.
    std::function<std::uint32_t()> clock;
    // Pointer source for the polled mouse loops.
    std::function<PointerState()> pointer;
    // Random seed used in place of the clock at start-up.
    std::optional<std::int32_t> seed;
    // Screen size and logical DPI.
    std::optional<ScreenInfo> screen;
    // Called by ExitProgram instead of ending the process; ExitProgram then throws
    // ProgramExit so that the test's call unwinds.
    std::function<void(int code)> exitHook;
    // The test answers the platform's own dialogs with events, so they run even where no one
    // could see them.
    bool dialogsAnsweredByEvents = false;
    // Files that may not be read, as the system refuses them to a user without the
    // permission, whoever runs the tests.
    std::function<bool(const std::string& path)> readRefused;
    // Paths that cannot be looked at, as the system refuses them where a folder on the way may
    // not be entered.
    std::function<bool(const std::string& path)> lookUpRefused;
    // Margins of the frame that a window manager draws round each shown window, which the
    // offscreen platform does not draw: set, every shown window acts as if it had that frame
    // (for its frame rectangle, its moves and the frames that windows not shown yet take from it).
    std::optional<QMargins> windowManagerFrame;
    // With windowManagerFrame set: true for the Tag of a shown window whose frame the window
    // manager has not reported yet, as happens just after a window first shows.
    std::function<bool(std::int32_t tag)> frameNotReported;
};

// The one set of seams; tests assign members and call ResetSeams when done.
Seams& TestSeams();
void ResetSeams();

// True where no one can see or answer the platform's own dialogs (the offscreen
// platform, unless the test answers them): a message box, file or colour dialog that no
// seam answers is then cancelled at once instead of waiting for ever.
bool NoOneToAnswerDialogs();

// True where the path cannot be looked at because a folder on the way may not be entered, so
// that whether its file exists cannot be told.
bool LookUpRefused(const std::string& path);

// Thrown by ExitProgram when a test has set the exit hook.
struct ProgramExit {
    int code = 0;
};

}  // namespace tvl
