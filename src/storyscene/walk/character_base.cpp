/*
 * Places the courier's figure in the scene, either at a point with Spawn or on another node with
 * SetParent.
 */
#include "storyscene/walk/character_base.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"

namespace zarvo {

REGISTER_COMPONENT(CharacterBase);

void CharacterBase::Describe(platform::Schema& schema) {
    schema.Field("MyAnimator", MyAnimator);
    schema.Field("StepValue", StepValue);
}

void CharacterBase::Spawn(platform::Vector3 position) {
    GetNode().SetPosition(position);
    GetNode().Show();
}

void CharacterBase::SetParent(platform::Node& parent) {
    GetNode().SetParent(&parent);
    // Set after the parent, because both values are relative to it.
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalPosition({});
}

}  // namespace zarvo
