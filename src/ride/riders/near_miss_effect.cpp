/*
 * Sets the burst's position before activating it, and lets the animation's AnimDone action put it
 * away again.
 */
#include "ride/riders/near_miss_effect.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NearMissEffect);
REGISTER_COMPONENT(NearMissEffectsPool);

void NearMissEffect::Describe(Schema& schema) {
    schema.Action("AnimDone", [this] { Deactivate(); });
}

void NearMissEffect::Activate(Vector3 position) {
    GetNode().SetPosition(position);
    Activate();
}

}  // namespace zarvo
