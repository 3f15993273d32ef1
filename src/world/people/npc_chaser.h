#pragma once

#include "platform/render/picture.h"
#include "ride/voices/voice_lines.h"
#include "world/people/npc.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class HeroController;
class ObjectLaneManager;

enum class NPCChaserState { Walking, FreakOut, Chasing, Hit };

// Once frightened, runs after the rider and brings him down, unless he gets away on his back wheel.
class NPCChaser : public NPC {
public:
    void Describe(platform::Schema& schema) override;
    void Scare() override;

    NPCChaserState State() const { return state; }

protected:
    void Activating() override;
    void Update() override;

    // The rider, while there is one to be caught.
    static HeroController* Quarry();

    // How far behind the view the chase is given up.
    float deactivateDistance = 10;

private:
    void DoneFreakingOut();
    void Chase(const HeroController& hero);
    void EndChase();
    void Hit();
    void HitDone();

    float speed = 1;
    float chasingSpeed = 6;  // at which the running clip plays at its own pace
    float hitDistance = 1.5f;
    VoiceLines curseClips;
    VoiceLines revengeClips;
    platform::Ref<ObjectLaneManager> laneManager;
    platform::Picture Thumbnail;

    NPCChaserState state = NPCChaserState::Walking;
    bool isInArea = false;
};

// A chaser whose barking grows louder as it closes in.
class DogChaser final : public NPCChaser {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Update() override;
    void Interact() override;

    platform::Ref<platform::AudioSource> chasingSound;
};

}  // namespace zarvo
