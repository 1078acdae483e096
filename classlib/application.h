// The application object: the ordered form list, message processing, screen, cursors and exit.
#pragma once

#include <QImage>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "classlib/seams.h"

class QTimer;

namespace tvl {

class TForm;

enum class CursorShape { Arrow, Wait, Custom1, Custom2, Custom3 };

class TApplication {
  public:
    // Creates the Qt application if none exists yet (tests), loads the bundled fonts.
    static TApplication& instance();

    // Forms in creation order, the main window first; released forms are gone at once.
    std::vector<TForm*> forms() const;
    // The first form whose Tag equals the id, or nil.
    TForm* findForm(int tag) const;
    TForm* mainForm() const;
    // Takes the form out of the list at once, hides it, ends its modal run and deletes
    // it once the current event has been handled.
    void releaseForm(TForm* form);

    // Runs the message loop until the program ends.
    int run();
    // Handles pending messages and returns.
    void processMessages();
    // Waits for at most the given time for messages and handles them, without spinning.
    void waitForMessages(int milliseconds);

    // The system's millisecond count since its start-up, wrapping at 32 bits.
    std::uint32_t milliseconds() const;
    // The random seed for start-up: the test seed, else the clock in sixtieths of a second.
    std::int32_t startupSeed() const;
    ScreenInfo screen() const;
    // The pointer for polled loops: scripted in tests, else tracked from real mouse events.
    PointerState pointer() const;

    void setCursor(CursorShape shape);
    CursorShape cursor() const { return cursor_; }
    void setCustomCursor(CursorShape slot, const QImage& picture, int hotX, int hotY);

    // Whether a key (Qt key code) is down, from the key events seen.
    bool keyDown(int qtKey) const;

    // Ends the program; with the test exit hook set it calls it and throws ProgramExit.
    [[noreturn]] void exitProgram(int code = 0);

  private:
    friend class TForm;
    TApplication();
    void addForm(TForm* form);

    std::vector<QPointer<TForm>> forms_;
    CursorShape cursor_ = CursorShape::Arrow;
    std::vector<QImage> customCursors_;
    std::vector<QPoint> customCursorHotSpots_;
    // The one wake-up of waitForMessages, restarted at each wait.
    QTimer* wakeUp_ = nullptr;
};

// While alive, user input (mouse and keys) is dropped; painting goes on.
class InputBlock {
  public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
};

// While alive, menu choices and key presses are dropped; mouse events still arrive.
class CommandBlock {
  public:
    CommandBlock();
    ~CommandBlock();
    CommandBlock(const CommandBlock&) = delete;
    CommandBlock& operator=(const CommandBlock&) = delete;
};

}  // namespace tvl
