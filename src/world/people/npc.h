#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "world/environment_object.h"
#include "world/people/npc_type.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace zarvo {

class VoiceLines;

// A person or animal on the road. It is never deadly by itself, but a rider can frighten it.
class NPC : public EnvironmentObject {
public:
    void Describe(platform::Schema& schema) override;

    virtual void Scare() { isScared = true; }
    bool IsScared() const { return isScared; }
    bool IsSayingDialogue() const;

    // With the length of the curse in seconds.
    platform::Event<NPCType, float> OnCurse;

protected:
    void OnBuilt() override;
    void Activating() override;
    void Deactivating() override;

    // Gives the clip that now plays; an empty one when there are no lines.
    platform::AudioClip Say(VoiceLines& lines);

    // Both are on its own node.
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::AudioSource> player;
    NPCType type = NPCType::MardTehrani;

private:
    bool isScared = false;
};

}  // namespace zarvo
