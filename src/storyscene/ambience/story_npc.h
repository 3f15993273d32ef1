#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace zarvo {

// A figure that turns to the courier while they talk.
class Story_NPC final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void LookAtPlayer(float x);
    void LookNormal();

private:
    void SetTalking(bool isTalking);

    float Normal = 1;  // the size of its x scale
    std::optional<platform::Vector2> normalLook;
};

}  // namespace zarvo
