/*
 * Walks along the road until it is scared, then stops for good and curses, until the next
 * activation.
 */
#include "world/people/npc_passer_by.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/schema.h"
#include "world/people/npc.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NPCPasserBy);

void NPCPasserBy::Describe(Schema& schema) {
    NPC::Describe(schema);
    schema.Field("speed", speed);
    schema.Field("curseClips", curseClips);
}

void NPCPasserBy::Activating() {
    NPC::Activating();
    isWalking = true;
}

void NPCPasserBy::Update() {
    if (!IsSayingDialogue()) HideWhenOffScreen();
    if (isWalking) MoveAt(speed);
}

// The exchange lets only the first scare trigger the reaction. OnCurse is raised only when a clip
// was found, as it carries the clip's length.
void NPCPasserBy::Scare() {
    NPC::Scare();
    if (!std::exchange(isWalking, false)) return;
    myAnimator->SetTrigger("freakout");
    if (const AudioClip curse = Say(curseClips)) OnCurse.Raise(type, curse.Length());
}

}  // namespace zarvo
