/*
 * Registers TapBlocker, which catches touches through the defaults it inherits.
 */
#include "platform/ui/pointer_handler.h"

#include "platform/content/component_types.h"

namespace platform {

REGISTER_COMPONENT(TapBlocker);

}  // namespace platform
