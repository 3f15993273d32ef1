/*
 * Lays a rail from a start cap, repeating pieces and an end cap. Activate sets its extent and
 * starts the loop; each Update recycles a piece first, because the end cap is placed from the
 * loop's front.
 */
#include "world/cities/guard_rail.h"

#include "platform/content/schema.h"
#include "shell/helpers/math_helper.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(GuardRail);

constexpr float kStartCapMetres = 5.22f;
constexpr float kPieceMetres = 2.52f;
constexpr float kEndCapOverlapMetres = 0.2f;

void GuardRail::Describe(Schema& schema) {
    Obstacle::Describe(schema);
    schema.Field("loopPiecesTransforms", loop.pieces);
    schema.Field("startEndTransforms", startEndTransforms);
}

void GuardRail::Activate(float x, int newLane, float length) {
    leftX = 0;
    rightX = length;
    lane = newLane;
    GetNode().SetX(MathHelper::RoundToNearestPixel(x));
    startEndTransforms.front()->SetLocalX(0);

    const Vector3 first = loop.pieces.at(0)->LocalPosition();
    // For a length of 10, pieces lie at 5.22 and 7.74, and the front stops at 10.26, slightly past
    // the length.
    loop.Begin({kStartCapMetres, first.y, first.z}, {kPieceMetres, 0, 0}, length);
    PlaceEndCap();
    EnvironmentObject::Activate();
}

void GuardRail::Update() {
    loop.Recycle();
    PlaceEndCap();
}

void GuardRail::PlaceEndCap() {
    Node& endCap = *startEndTransforms.back();
    endCap.SetLocalX(loop.FrontX() - kEndCapOverlapMetres);
    // Stays hidden while more pieces are to come.
    endCap.SetShown(!loop.IsStillOn());
}

}  // namespace zarvo
