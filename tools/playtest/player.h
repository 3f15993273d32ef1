#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dice.h"
#include "platform/core/math.h"
#include "platform/storage/settings.h"

namespace platform {
class App;
}

namespace playtest {

struct Setup {
    std::string dataFolder;
    std::string scene = "Loader";
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    bool inWindow = false;
    bool quiet = false;
};

// A running game and the hands that play it. Times are real seconds, whatever the game's time scale.
class Player final {
public:
    explicit Player(Setup setup);
    ~Player();

    // The first scene opens only now, so that settings can be stored before it.
    void EnsureRunning();
    // Ends the game and starts it again on the same data folder.
    void Restart() { Restart(setup.scene); }
    void Restart(const std::string& scene);

    void Step(int count = 1);
    void Wait(double seconds);
    // False when the time is up first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    double Seconds() const;
    platform::App& GetApp() const { return *app; }
    // Does the deed, but breaks it off in the step in which the time is up, and lifts every finger.
    void DoForAtMost(double seconds, const std::function<void()>& deed);

    Dice& GetDice() { return dice; }
    // By the game, over all of its starts.
    const auto& KeysRead() const { return keysRead; }

    // Each uses a finger of its own, so a tap or swipe may come while others are pressing.
    void Tap(platform::Vector2 point);
    void Press(platform::Vector2 point);
    // Lifts all that are pressing.
    void Release();
    void Drag(platform::Vector2 from, platform::Vector2 offset, double seconds);
    void Swipe(platform::Vector2 direction);

    void Shoot(const std::string& pngFile);
    bool HasLogged(const std::string& text) const;
    void ForgetLog() { log.clear(); }

private:
    struct Finger {
        int id;
        platform::Vector2 position;
    };

    Finger PutDown(platform::Vector2 point);
    void Lift(const Finger& finger);
    void ShowInWindow();

    Setup setup;
    Dice dice{setup.seed};
    std::map<std::string, platform::Settings::Type> keysRead;
    std::vector<std::string> log;
    std::unique_ptr<platform::App> app;
    bool isRunning = false;
    std::int64_t steps = 0;
    std::optional<std::int64_t> breakOffStep;
    std::vector<Finger> pressing;
    std::chrono::steady_clock::time_point nextStepDue;
};

}  // namespace playtest
