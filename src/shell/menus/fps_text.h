#pragma once

#include <chrono>

#include "platform/core/component.h"

namespace platform {
class Text;
}

namespace zarvo {

// The pace at which the game runs, in debug builds only. Steps have a fixed length, so it goes by the wall
// clock.
class FPSText final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void Update() override;

    platform::Ref<platform::Text> text;
    float refreshTime = 0.5f;

    std::chrono::steady_clock::time_point lastRefresh;
    int frames = 0;
};

}  // namespace zarvo
