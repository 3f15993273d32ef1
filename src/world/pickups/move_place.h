#pragma once

#include <vector>

#include "world/environment_object.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace zarvo {

// The pad that starts a stunt move. A light runs along it.
class MovePlace final : public EnvironmentObject {
public:
    void Describe(platform::Schema& schema) override;

    int MoveNumber() const { return moveNumber; }

private:
    void Activating() override;
    void Update() override;
    void Light(size_t lit);

    std::vector<platform::Ref<platform::Sprite>> sprites;
    float offAlpha = 0.3f;
    float onAlpha = 1;
    float delay = 0.1f;
    size_t index = 0;
    float time = 0;
    int moveNumber = 1;
};

}  // namespace zarvo
