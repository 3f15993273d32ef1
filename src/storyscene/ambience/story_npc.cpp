/*
 * Turns a figure by the sign of its x scale and switches its talk animation. LookAtPlayer saves
 * the scale that LookNormal puts back, so the two should be called in turn.
 */
#include "storyscene/ambience/story_npc.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"

namespace zarvo {

REGISTER_COMPONENT(Story_NPC);

void Story_NPC::Describe(platform::Schema& schema) {
    schema.Field("Normal", Normal);
}

void Story_NPC::LookAtPlayer(float x) {
    platform::Node& figure = GetNode();
    normalLook = figure.LocalScale();
    figure.SetLocalScale({x > figure.X() ? Normal : -Normal, normalLook->y});
    SetTalking(true);
}

void Story_NPC::LookNormal() {
    // Nothing has been saved before the first LookAtPlayer, and the scale then stays as it is.
    if (normalLook) GetNode().SetLocalScale(*normalLook);
    SetTalking(false);
}

void Story_NPC::SetTalking(bool isTalking) {
    if (auto* animator = GetNode().Get<platform::Animator>()) animator->SetBool("talk", isTalking);
}

}  // namespace zarvo
