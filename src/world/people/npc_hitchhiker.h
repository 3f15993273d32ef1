#pragma once

#include "world/people/npc.h"

namespace zarvo {

class Companion;

// The spot by the road where a passenger waits for a lift, and later the spot where he gets off.
class NPCHitchhiker final : public NPC {
public:
    void Describe(platform::Schema& schema) override;

private:
    void OnCreate() override;
    void Activated() override;
    void Interact() override;
    void TakeBackPassenger();

    platform::Ref<Companion> companion;
    platform::Ref<platform::Node> arrowObject;
};

}  // namespace zarvo
