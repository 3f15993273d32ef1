/*
 * Runs the game one fixed step at a time and feeds it touches. Waiting and gestures come down to
 * Step, which counts the steps, paces them in window mode and throws when the limit of DoForAtMost
 * is reached. The clock is that count, so it runs on over restarts.
 */
#include "player.h"

#include <iostream>
#include <thread>

#include "platform/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/device_events.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/storage/settings.h"
#include "script.h"

namespace playtest {
namespace {

using platform::Input;
using platform::Screen;
using platform::Time;
using platform::TouchInput;
using platform::Vector2;

constexpr int kTapSteps = 2;
constexpr double kSwipeSeconds = 0.07;
constexpr float kSwipeShareOfHeight = 0.25f;
// Playthroughs must not depend on the day on which they run.
constexpr int kDayOfYear = 100;

// No std::exception, so that it passes through the commands that it breaks off.
struct TimeIsUp {};

int StepsIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Time::kStepSeconds));
}

}  // namespace

Player::Player(Setup newSetup) : setup(std::move(newSetup)) {
    // The sink holds a pointer to this player, so the destructor must take it away. Quiet stops
    // the echo alone, and the lines are still kept for HasLogged.
    platform::SetLogSink([this](std::string_view line) {
        log.emplace_back(line);
        if (!setup.quiet) std::cerr << platform::Format("[{:.2f}] {}\n", Seconds(), line);
    });
    Restart();
}

Player::~Player() {
    // The game goes first, while its closing lines still have somewhere to go.
    app.reset();
    platform::SetLogSink({});
}

void Player::Restart(const std::string& scene) {
    // The next game starts on the same folder, so what has been stored must be written first.
    if (app) platform::Settings::Commit();
    // Assigning the new game alone would build it while the old one still exists.
    app.reset();
    pressing.clear();
    log.clear();
    isRunning = false;
    app = std::make_unique<platform::App>(platform::App::Options{.dataFolder = setup.dataFolder,
                                                                 .seed = setup.seed,
                                                                 .width = setup.width,
                                                                 .height = setup.height,
                                                                 .headless = !setup.inWindow,
                                                                 .firstScene = scene});
    platform::Calendar::SetDayOfYear(kDayOfYear);
    // A key keeps the type of its first read, since emplace does not replace an entry.
    platform::Settings::WatchReads([this](std::string_view key, auto type) { keysRead.emplace(key, type); });
}

void Player::EnsureRunning() {
    // One step opens the scene, and the next starts it.
    if (!std::exchange(isRunning, true)) Step(2);
}

void Player::Step(int count) {
    for (int i = 0; i < count; ++i) {
        app->Step();
        ++steps;
        if (setup.inWindow) ShowInWindow();
        // Without a limit this is false, since an empty optional equals no number.
        if (steps == breakOffStep) throw TimeIsUp{};
    }
}

void Player::DoForAtMost(double seconds, const std::function<void()>& deed) {
    // The extra step lets a deed of exactly that length finish: with 60 steps allowed from step
    // 100, the throw comes at 161.
    breakOffStep = steps + 1 + StepsIn(seconds);
    try {
        deed();
    } catch (const TimeIsUp&) {
        // Losing the focus ends whatever touch or keystroke was under way.
        Input::Send(platform::FocusInput{false});
        Input::Send(platform::FocusInput{true});
        // These touches have been ended already, and a later Release must not lift them again.
        pressing.clear();
    }
    breakOffStep.reset();
}

void Player::ShowInWindow() {
    using Clock = std::chrono::steady_clock;
    if (!platform::PollDeviceEvents(app->GetWindow())) throw Failure("the window was closed");
    app->Draw();
    const std::chrono::duration<double> step(Time::kStepSeconds);
    // A late step is due now, and the next ones do not hurry to catch up.
    nextStepDue = std::max(Clock::now(), nextStepDue + std::chrono::duration_cast<Clock::duration>(step));
    std::this_thread::sleep_until(nextStepDue);
}

void Player::Wait(double seconds) {
    Step(StepsIn(seconds));
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first step and again after the last, so 0 seconds still
    // gives one look.
    for (int left = StepsIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

double Player::Seconds() const {
    return static_cast<double>(steps) * Time::kStepSeconds;
}

Player::Finger Player::PutDown(Vector2 point) {
    const Finger finger{Input::NewTouchId(), point};
    Input::Send(TouchInput{finger.id, TouchInput::Phase::Began, point});
    Step();
    return finger;
}

void Player::Lift(const Finger& finger) {
    Input::Send(TouchInput{finger.id, TouchInput::Phase::Ended, finger.position});
    Step();
}

void Player::Tap(Vector2 point) {
    const Finger finger = PutDown(point);
    Step(kTapSteps);
    Lift(finger);
    // Whatever the tap opened gets its Start.
    Step();
}

void Player::Press(Vector2 point) {
    pressing.push_back(PutDown(point));
}

void Player::Release() {
    // The list is emptied before the lifting starts, so a break-off halfway leaves no lifted
    // finger in it.
    for (const Finger& finger : std::exchange(pressing, {})) Lift(finger);
}

void Player::Drag(Vector2 from, Vector2 offset, double seconds) {
    Finger finger = PutDown(from);
    // At least one move, so that a drag of 0 seconds still arrives at its full offset.
    const int count = std::max(StepsIn(seconds), 1);
    for (int step = 1; step <= count; ++step) {
        finger.position = from + offset * (static_cast<float>(step) / static_cast<float>(count));
        Input::Send(TouchInput{finger.id, TouchInput::Phase::Moved, finger.position});
        Step();
    }
    Lift(finger);
}

void Player::Swipe(Vector2 direction) {
    Drag(Screen::Size() / 2, direction * (Screen::Size().y * kSwipeShareOfHeight), kSwipeSeconds);
}

void Player::Shoot(const std::string& pngFile) {
    if (!app->Screenshot(pngFile)) throw Failure("cannot write the picture");
}

bool Player::HasLogged(const std::string& text) const {
    return std::ranges::any_of(log,
                               [&text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace playtest
