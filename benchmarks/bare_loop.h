#pragma once

#include <array>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class Window;
}

namespace benchmarks {

// A renderer works behind the game's back; this returns once it has painted all that it was given.
void FinishPainting(platform::Window& window);

// The yardstick for a frame: three full-screen pictures blended over each other, and nothing else.
class BareLoop final {
public:
    explicit BareLoop(platform::Window& window);
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    void Frame();

private:
    platform::Window& window;
    std::array<SDL_Texture*, 3> layers{};
};

}  // namespace benchmarks
