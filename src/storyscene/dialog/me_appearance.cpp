/*
 * Registers the portrait component and binds its three image references to content fields under
 * the same names; Initialize does no work.
 */
#include "storyscene/dialog/me_appearance.h"

#include "platform/content/schema.h"
#include "platform/ui/image.h"

namespace zarvo {

REGISTER_COMPONENT(MeAppearance);

void MeAppearance::Describe(platform::Schema& schema) {
    schema.Field("hairImage", hairImage);
    schema.Field("mustacheImage", mustacheImage);
    schema.Field("shirtImage", shirtImage);
}

void MeAppearance::Initialize() {}

}  // namespace zarvo
