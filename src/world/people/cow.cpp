/*
 * Answers a touch with the hit animation and a clip from its voice lines, once per activation,
 * since DoInteract in the base class drops repeated calls.
 */
#include "world/people/cow.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "world/obstacle.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Cow);

void Cow::Describe(Schema& schema) {
    Obstacle::Describe(schema);
    schema.Field("myAnimator", myAnimator);
    schema.Field("player", player);
    schema.Field("clips", clips);
}

void Cow::Interact() {
    myAnimator->SetTrigger("hit");
    player->Play(clips.Any());
}

}  // namespace zarvo
