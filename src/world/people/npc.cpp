/*
 * Lists a character with the environment while it is active, remembers whether it has been scared
 * and plays its voice lines through its own audio source.
 */
#include "world/people/npc.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "ride/voices/voice_lines.h"
#include "world/environment.h"
#include "world/environment_object.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NPC);

void NPC::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("type", type);
}

void NPC::OnBuilt() {
    myAnimator = GetNode().Get<Animator>();
    player = GetNode().Get<AudioSource>();
}

// A character without an audio source counts as silent.
bool NPC::IsSayingDialogue() const {
    return player && player->IsPlaying();
}

void NPC::Activating() {
    EnvironmentObject::Activating();
    Environment::Instance->NPCActivated(*this);
    isScared = false;
}

void NPC::Deactivating() {
    if (Environment::Instance) Environment::Instance->NPCDeactivated(*this);
}

// An empty clip leaves the player untouched, so a line already playing goes on.
AudioClip NPC::Say(VoiceLines& lines) {
    const AudioClip clip = lines.Next();
    if (clip) player->Play(clip);
    return clip;
}

}  // namespace zarvo
