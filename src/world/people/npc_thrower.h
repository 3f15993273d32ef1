#pragma once

#include "platform/render/picture.h"
#include "world/people/npc_passer_by.h"

namespace zarvo {

// A passer-by who, once frightened and left behind, throws something after the rider.
class NPCThrower final : public NPCPasserBy {
public:
    void Describe(platform::Schema& schema) override;
    void Scare() override;

private:
    void OnCreate() override { furtherCurses = curseClips; }
    void Activating() override;
    void ThrowProjectile();

    float delayBeforeThrow = 1.2f;
    platform::Picture projectileSprite;
    platform::Picture projectileThumbnail;
    VoiceLines furtherCurses;  // the same lines, drawn apart from a passer-by's
};

}  // namespace zarvo
