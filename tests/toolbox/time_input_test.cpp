// Tests of input and time: ticks and Delay on a virtual clock, the mouse, the colour dialog, exit.
#include "toolbox/time_input.h"

#include <QKeyEvent>
#include <QWidget>
#include <chrono>
#include <thread>

#include "classlib/input_simulation.h"
#include "services_fixture.h"

namespace tvl {
namespace {

using TimeInputTest = ServicesTest;

TEST_F(TimeInputTest, TickCountIsSixtiethsOfTheMillisecondClock) {
    std::uint32_t now = 0;
    // The seam captures now by reference, so each assignment in the loop sets the time that the
    // next TickCount reads.
    TestSeams().clock = [&] { return now; };
    // Ticks are ms * 60 / 1000 with the fraction dropped: 1010 gives 60.6, so 60, and 1017 gives
    // 61.02, so 61. In the last case the product is 257698037700, too large for 32 bits, so the
    // multiplication must be done in a wider type.
    const std::pair<std::uint32_t, std::int32_t> cases[] = {
        {1000, 60}, {1010, 60}, {1017, 61}, {0, 0}, {0xFFFFFFFFu, 257698037}};
    for (const auto& [ms, ticks] : cases) {
        now = ms;
        EXPECT_EQ(TickCount(), ticks) << ms;
    }
}

// The steady clock counts from the system's start-up on the platforms the program is built for.
std::int64_t SystemTicks() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // The milliseconds are cut to 32 bits first, which wraps after about 49.7 days, and then
    // widened so that the product by 60 cannot overflow.
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(ms)) * 60 / 1000;
}

// Counted from the program's own start the seed was nearly the same on every run.
TEST_F(TimeInputTest, TicksAndTheSeedFollowTheSystemsUptime) {
    // The two clocks are read one after the other; 60 ticks allow a second between the readings.
    EXPECT_NEAR(TickCount(), SystemTicks(), 60);
    const std::int32_t first = TApplication::instance().startupSeed();
    EXPECT_NEAR(first, SystemTicks(), 60);
    // 200 ms are 12 ticks; the limit of 10 leaves room for the fractions dropped in both readings.
    // A seed stored at the first call would give a difference of 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GE(TApplication::instance().startupSeed() - first, 10)
        << "a start-up a fifth of a second later";
}

TEST_F(TimeInputTest, DelayWaitsMoreThanSixteenMillisecondsATick) {
    std::uint32_t now = 0xFFFFFF00u;  // the wait crosses the clock's wrap
    // Each reading moves the clock on by 3 ms, so a Delay that polls it ends without any real
    // waiting.
    TestSeams().clock = [&] { return now += 3; };
    // The waits are 16 ms a tick: 30 ticks give 480 and 150 give 2400. Even 0 ticks must see the
    // clock move once.
    const std::pair<std::int32_t, std::uint32_t> cases[] = {{30, 480}, {150, 2400}, {0, 0}};
    for (const auto& [ticks, wait] : cases) {
        // The first reading inside Delay returns now + 3, so the wait is counted from there.
        const std::uint32_t start = now + 3;
        std::int32_t final = 0;
        Delay(ticks, final);
        // Unsigned subtraction gives the right span across the wrap, where the end reading is
        // smaller than the start. The upper limit of 6 ms below is two steps of this clock.
        const std::uint32_t waited = static_cast<std::uint32_t>(final) - start;
        EXPECT_GT(waited, wait) << ticks;
        EXPECT_LE(waited, wait + 6) << ticks;
    }
    const std::uint32_t before = now;
    std::int32_t final = 0;
    Delay(-5, final);
    EXPECT_LE(now - before, 6u) << "a negative count returns at once";
}

TEST_F(TimeInputTest, DelayTakesNoClicks) {
    TForm* window = MakeWindow(373);
    auto* label = AddItem<Tlabelp>(window, 61, 10, 10, 40, 20);
    int presses = 0;
    label->onMouseDown = [&](TComponent*, MouseButton, int, int) { ++presses; };
    std::uint32_t now = 0;
    bool clicked = false;
    // The click is sent from inside a clock reading, which puts it in the middle of the wait. The
    // flag is set before SendClick, so a reading made while the click is handled cannot send a
    // second one.
    TestSeams().clock = [&] {
        if (!clicked && now > 100) {
            clicked = true;
            SendClick(*window, QPoint(20, 20));
        }
        return now += 5;
    };
    std::int32_t final = 0;
    Delay(30, final);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(presses, 0);
    // The same point now reaches the label, which shows that the first click was held back and did
    // not simply miss.
    SendClick(*window, QPoint(20, 20));
    EXPECT_EQ(presses, 1) << "clicks arrive again after the wait";
}

TEST_F(TimeInputTest, GetMouseGivesTheClientPointOfTheCurrentWindow) {
    TForm* window = MakeWindow(373);
    const QPoint global = window->clientToGlobal(QPoint(37, 12));
    TestSeams().pointer = [&] { return PointerState{global, true}; };
    // GetMouse converts the global pointer position to the client area of CurrentWindow, so the
    // window must be set before the call.
    CurrentWindow = window;
    Point p;
    GetMouse(p);
    EXPECT_EQ(p, (Point{37, 12}));
    EXPECT_TRUE(MouseButtonDown());
}

TEST_F(TimeInputTest, GetKeysMarksTheKeysHeldDownByTheirCodes) {
    TForm* window = MakeWindow(373);
    QKeyEvent pressA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent pressShift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window->clientWidget(), &pressA);
    QCoreApplication::sendEvent(window->clientWidget(), &pressShift);
    GetKeys(KeyMap);
    // The map is indexed by key code, A at 0x41 and Shift at 0x10. Qt numbers Shift differently,
    // so its key needs translating; the loop also checks that no other entry is set.
    for (int code = 1; code <= 128; ++code)
        EXPECT_EQ(KeyMap[code], code == 0x41 || code == 0x10 ? 1 : 0) << code;
    QKeyEvent releaseA(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QKeyEvent releaseShift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(window->clientWidget(), &releaseA);
    QCoreApplication::sendEvent(window->clientWidget(), &releaseShift);
    GetKeys(KeyMap);
    EXPECT_EQ(KeyMap[0x41], 0);
    EXPECT_EQ(KeyMap[0x10], 0);
    // A key let go while another program has the keys does not stay down.
    QCoreApplication::sendEvent(window->clientWidget(), &pressShift);
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    // The state change goes to the application object, and no release of Shift follows it, so
    // losing the focus must itself clear the key.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &away);
    GetKeys(KeyMap);
    EXPECT_EQ(KeyMap[0x10], 0);
}

TEST_F(TimeInputTest, GetColorGivesChannelsTimes256OrLeavesTheColourWhenCancelled) {
    std::optional<QColor> answer = QColor(255, 0, 0);
    std::vector<QColor> starts;
    // The seam records the colour the dialog starts on and returns answer; an empty optional
    // stands for Cancel.
    TestSeams().colourDialog = [&](QColor start) {
        starts.push_back(start);
        return answer;
    };
    RGBColor chosen{1, 2, 3};
    EXPECT_TRUE(GetColor(Point{}, "Pick", RGBColor{-1, -1, -1}, chosen));
    // Each channel is multiplied by 256: 255 * 256 = 65280.
    EXPECT_EQ(chosen, (RGBColor{65280, 0, 0}));
    answer.reset();
    // This call passes a different start colour, yet the dialog must open on the red chosen
    // before, and chosen must keep its value.
    EXPECT_FALSE(GetColor(Point{}, "Pick", RGBColor{}, chosen));
    EXPECT_EQ(chosen, (RGBColor{65280, 0, 0}));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1], QColor(255, 0, 0)) << "it opens on the colour it gave last";
}

TEST_F(TimeInputTest, ExitToShellGoesThroughTheExitHookAndDoesNotReturn) {
    int exits = 0;
    // This hook returns normally, so it is the ProgramExit exception that keeps control from
    // coming back to the caller.
    TestSeams().exitHook = [&](int) { ++exits; };
    bool returned = false;
    EXPECT_THROW(
        {
            ExitToShell();
            returned = true;
        },
        ProgramExit);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(returned);
}

}  // namespace
}  // namespace tvl
