// The application object: form list, message processing, pointer and key tracking, exit.
#include "classlib/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "classlib/fonts.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"

namespace tvl {

namespace {

// Counts rather than flags, so blocks may nest: input flows again only when the last one has been
// destroyed.
int inputBlocks = 0;
int commandBlocks = 0;
PointerState trackedPointer;
std::set<int> keysDown;

bool IsMenuWidget(QObject* object) {
    return qobject_cast<QMenuBar*>(object) || qobject_cast<QMenu*>(object);
}

// Tracks the real pointer and keys, and drops input while a block is active.
class InputFilter : public QObject {
  protected:
    // Installed on the application, so it sees events before their receivers do; returning true
    // drops them. The tracked state is updated before the block test, so pointer() and keyDown()
    // stay current while a block is active.
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                trackedPointer.globalPosition = mouse->globalPosition().toPoint();
                trackedPointer.buttonDown = mouse->buttons() != Qt::NoButton;
                if (inputBlocks > 0) return true;
                // A command block alone drops only the mouse events bound for menu bars and menus;
                // other widgets still get theirs.
                return commandBlocks > 0 && IsMenuWidget(object);
            }
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (event->type() == QEvent::KeyPress)
                    keysDown.insert(key->key());
                else
                    keysDown.erase(key->key());
                return inputBlocks > 0 || commandBlocks > 0;
            }
            case QEvent::ApplicationStateChange:
                // Keys let go while another program has the keys are never seen released.
                if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                    Qt::ApplicationActive)
                    keysDown.clear();
                return false;
            // Shortcuts arrive as events of their own, so dropping key presses alone would still
            // let a menu shortcut fire.
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
                return inputBlocks > 0 || commandBlocks > 0;
            default:
                return false;
        }
    }
};

// An application that already exists is reused. QApplication keeps references to argc and argv, so
// they are static and outlive this call.
QApplication* EnsureQtApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
    static int argc = 1;
    static char name[] = "tovalin";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

}  // namespace

bool CommandsBlocked() {
    return inputBlocks > 0 || commandBlocks > 0;
}

TApplication& TApplication::instance() {
    // Allocated once and never deleted, so the object stays usable however late in the program it
    // is called.
    static TApplication* application = new TApplication();
    return *application;
}

TApplication::TApplication() {
    // The Qt application has to exist before a filter can be installed on it or fonts loaded.
    QApplication* app = EnsureQtApplication();
    app->installEventFilter(new InputFilter());
    if (LoadBundledFonts()) QApplication::setFont(ProgramFont(FontSpec{}));
}

// The entries are QPointers and turn null when a form is deleted elsewhere, which is why the
// readers of the list test each one.
void TApplication::addForm(TForm* form) {
    forms_.emplace_back(form);
}

// Returns a copy, so a caller can release forms while walking through the result.
std::vector<TForm*> TApplication::forms() const {
    std::vector<TForm*> forms;
    for (const auto& form : forms_)
        if (form) forms.push_back(form);
    return forms;
}

// When several forms share a tag, the one created first wins.
TForm* TApplication::findForm(int tag) const {
    for (const auto& form : forms_)
        if (form && form->tag() == tag) return form;
    return nullptr;
}

TForm* TApplication::mainForm() const {
    for (const auto& form : forms_)
        if (form) return form;
    return nullptr;
}

// The form leaves the list first, so code that runs while it is being hidden no longer finds it.
// Deletion is deferred because a handler of this very form may still be on the call stack. A form
// that is not in the list is left alone.
void TApplication::releaseForm(TForm* form) {
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (*it != form) continue;
        forms_.erase(it);
        if (form->inModalRun()) form->setModalResult(mrCancel);
        form->hide();
        form->deleteLater();
        return;
    }
}

int TApplication::run() {
    return QApplication::exec();
}

void TApplication::processMessages() {
    QCoreApplication::processEvents();
}

void TApplication::waitForMessages(int milliseconds) {
    // The wait below blocks until some event arrives; the timer guarantees one, so the call
    // returns even when nothing else happens. Any earlier event ends the wait sooner. A negative
    // time counts as zero.
    if (!wakeUp_) {
        wakeUp_ = new QTimer(QCoreApplication::instance());
        wakeUp_->setSingleShot(true);
    }
    wakeUp_->start(std::max(0, milliseconds));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The system's monotonic clock counts from its own start-up, not the program's, so the seed
// taken from it differs from run to run; the count wraps at 32 bits, and spans are measured as
// unsigned differences, which stay right across the wrap.
std::uint32_t TApplication::milliseconds() const {
    if (auto& clock = TestSeams().clock) return clock();
    QElapsedTimer now;
    now.start();
    return static_cast<std::uint32_t>(now.msecsSinceReference());
}

std::int32_t TApplication::startupSeed() const {
    if (TestSeams().seed) return *TestSeams().seed;
    // Converts milliseconds to sixtieths of a second: 10000 ms gives 600. The product is formed in
    // 64 bits because a large 32-bit count times 60 would overflow; the quotient always fits the
    // signed result.
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(milliseconds()) * 60 / 1000);
}

ScreenInfo TApplication::screen() const {
    if (TestSeams().screen) return *TestSeams().screen;
    ScreenInfo info;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        info.width = screen->geometry().width();
        info.height = screen->geometry().height();
        // Adding 0.5 before the cast rounds to the nearest integer, so 95.6 becomes 96. Without a
        // primary screen the defaults of ScreenInfo remain.
        info.logicalDpi = static_cast<int>(screen->logicalDotsPerInch() + 0.5);
    }
    return info;
}

PointerState TApplication::pointer() const {
    if (auto& pointer = TestSeams().pointer) return pointer();
    PointerState state = trackedPointer;
    // The button counts as down only if Qt's own state agrees, so a release that the filter did
    // not see cannot keep a polling loop waiting.
    state.buttonDown = state.buttonDown && QGuiApplication::mouseButtons() != Qt::NoButton;
    return state;
}

void TApplication::setCustomCursor(CursorShape slot, const QImage& picture, int hotX, int hotY) {
    const auto index = static_cast<std::size_t>(slot);
    // The slot's enum value is the index: setting Custom1 first gives three entries, the first two
    // null. Both vectors keep the same length. A cursor already on display changes only at the
    // next setCursor.
    if (customCursors_.size() <= index) customCursors_.resize(index + 1);
    customCursors_[index] = picture;
    customCursorHotSpots_.resize(customCursors_.size());
    customCursorHotSpots_[index] = QPoint(hotX, hotY);
}

// One override cursor at most: set once, changed afterwards, removed for the arrow.
void TApplication::setCursor(CursorShape shape) {
    cursor_ = shape;
    if (shape == CursorShape::Arrow) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        return;
    }
    QCursor cursor(Qt::WaitCursor);
    const auto index = static_cast<std::size_t>(shape);
    if (shape != CursorShape::Wait) {
        // A custom slot without a picture falls back to the arrow shape.
        cursor = QCursor(Qt::ArrowCursor);
        if (index < customCursors_.size() && !customCursors_[index].isNull())
            cursor = QCursor(QPixmap::fromImage(customCursors_[index]),
                             customCursorHotSpots_[index].x(), customCursorHotSpots_[index].y());
    }
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

bool TApplication::keyDown(int qtKey) const {
    return keysDown.count(qtKey) > 0;
}

void TApplication::exitProgram(int code) {
    // The hook may return, so the throw keeps the promise that this function never does; callers
    // unwind through ProgramExit.
    if (auto& hook = TestSeams().exitHook) {
        hook(code);
        throw ProgramExit{code};
    }
    // Halts at once: no code after the call runs, and no static destructors run while the
    // Qt application and its windows are still alive on the stack.
    for (TForm* form : forms()) form->hide();
    // _Exit need not write out buffered C streams, so they are flushed first.
    std::fflush(nullptr);
    std::_Exit(code);
}

InputBlock::InputBlock() {
    ++inputBlocks;
}
InputBlock::~InputBlock() {
    --inputBlocks;
}
CommandBlock::CommandBlock() {
    ++commandBlocks;
}
CommandBlock::~CommandBlock() {
    --commandBlocks;
}

}  // namespace tvl
