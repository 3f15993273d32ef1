/*
 * Draws lettering at the node, scaled by what ShrinkFor gives for the room, or by 1 without one.
 */
#include "platform/render/world_text.h"

#include "platform/content/schema.h"

namespace platform {

REGISTER_COMPONENT(WorldText);

void WorldText::Describe(Schema& schema) {
    Lettering::Describe(schema);
    schema.Field("fitIn", room);
}

void WorldText::Draw(Pen& pen) {
    DrawIn(pen, {}, room ? ShrinkFor(*room) : 1);
}

}  // namespace platform
