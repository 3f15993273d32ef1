#pragma once

#include "platform/core/event.h"
#include "world/people/npc.h"

namespace zarvo {

// Someone of the story who walks up to the rider to talk.
class StoryHitchhiker final : public NPC {
public:
    void Describe(platform::Schema& schema) override;

    platform::Event<> OnDone;

private:
    void Activated() override;
    void Update() override;
    void FireEvent() { OnDone.Raise(); }

    float walkingRefrenceSpeed = 1.4f;  // at which the walking clip plays at its own pace
    float walkingSpeed = 3;
    float stopDistance = 4;
};

}  // namespace zarvo
