#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The sky over the story's places. During its cycle a night passes and the clouds race by.
class Story_Sky final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void StartCycle(platform::Callback<> end);
    bool IsCycling() const { return isCycling; }

private:
    void Update() override;
    void PlaceCloud(size_t index, float x);

    std::vector<platform::Ref<platform::Node>> Clouds;
    platform::Ref<platform::Animator> SkyAnimator;

    // Each is [lowest, highest].
    platform::Vector2 LimitX;
    platform::Vector2 LimitY;
    platform::Vector2 Speeds;

    std::vector<float> CloudSpeeds;
    bool isCycling = false;
};

}  // namespace zarvo
