#pragma once

#include <functional>
#include <string>

#include "playtest/player.h"
#include "shell/scenes/scene_names.h"

namespace benchmarks {

// A freshly started game, with no picture or scene read beyond the mode menu's. Its player has finished the
// road story, so that nothing interrupts a ride, and is near the end of the other, where its scene is
// fullest.
class Game final {
public:
    Game();

    platform::App& App() { return player.GetApp(); }
    void Play(const std::string& script);
    void Step(int count = 1) { player.Step(count); }
    void StepUntil(const std::function<bool()>& condition);
    // Returns once the frame is wholly painted.
    void Draw();

    // These return at the first painted frame of what they open, with the milliseconds of work until then.
    // The curtain's own waits take no time here.
    double Open(const std::function<void()>& request);
    double Open(zarvo::Scenes scene);
    double OpenStreet(zarvo::Environments street);

    // Starts the run with a rider whom nothing can bring down.
    void SetOff();
    static float MetresRidden();
    static int CountNodes();

private:
    playtest::Player player;
};

}  // namespace benchmarks
