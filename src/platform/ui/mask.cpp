/*
 * Intersects the pen's clip with the screen bounds of the node's Box, so drawing can only narrow
 * the clip. OnBuilt makes sure that the Box exists.
 */
#include "platform/ui/mask.h"

#include "platform/content/component_types.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/ui/box.h"

namespace platform {

REGISTER_COMPONENT(Mask);

void Mask::OnBuilt() {
    if (!GetNode().Get<Box>()) throw ContentError(GetNode().Path() + ": a Mask needs a Box");
}

void Mask::Draw(Pen& pen) {
    pen.clip =
        Intersection(pen.clip, BoundsOf(CornersOf(GetNode().Require<Box>().LocalRect(), pen.toScreen)));
}

}  // namespace platform
