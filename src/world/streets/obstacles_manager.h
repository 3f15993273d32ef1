#pragma once

#include <vector>

#include "platform/core/component.h"

namespace zarvo {

class Obstacle;

// Puts its obstacles on the road in turn, by the clock instead of by distance.
class ObstaclesManager final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void Update() override;

    std::vector<platform::Ref<Obstacle>> obstacles;
    float duration = 1;
    size_t index = 0;
    float time = 0;
};

}  // namespace zarvo
