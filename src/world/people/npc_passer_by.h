#pragma once

#include "ride/voices/voice_lines.h"
#include "world/people/npc.h"

namespace zarvo {

// Strolls along until frightened, then stands and curses.
class NPCPasserBy : public NPC {
public:
    void Describe(platform::Schema& schema) override;
    void Scare() override;

protected:
    void Activating() override;
    void Update() override;

    VoiceLines curseClips;

private:
    float speed = 1;
    bool isWalking = true;
};

}  // namespace zarvo
