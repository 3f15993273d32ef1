/*
 * Loads the pictures in the order of BodyParts, whose values index the list.
 */
#include "economy/dressing/outfit_set.h"

#include "platform/content/schema.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(OutfitSet);

void OutfitSet::Describe(Schema& schema) {
    schema.Field("sprites", sprites);
}

}  // namespace zarvo
