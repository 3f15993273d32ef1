#include "world/cities/tunnel.h"

#include "platform/content/schema.h"
#include "shell/helpers/math_helper.h"
#include "world/environment.h"
#include "world/obstacle.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Tunnel);

constexpr float kEntranceMetres = 2;
constexpr float kFirstPieceDepth = 5;
constexpr Vector3 kPieceStep{2.1f, 0, 0.01f};

void Tunnel::Describe(Schema& schema) {
    schema.Field("loopPiecesTransforms", loop.pieces);
    schema.Field("topObstacle", topObstacle);
    schema.Field("downObstacle", downObstacle);
    schema.Field("exitTransforms", exitTransforms);
}

void Tunnel::OnCreate() {
    for (size_t i = 0; i < exitTransforms.size(); ++i) exitDepths[i] = exitTransforms[i]->LocalPosition().z;
}

void Tunnel::Activate(float x, float length) {
    startX = MathHelper::RoundToNearestPixel(x);
    endX = startX + length;
    GetNode().SetX(startX);
    for (const auto& wall : {topObstacle, downObstacle}) {
        wall->rightX = length;
        Environment::Instance->ObstacleActivated(*wall);
    }
    loop.Begin({kEntranceMetres, loop.pieces.at(0)->LocalPosition().y, kFirstPieceDepth}, kPieceStep, length);
    PlaceWayOut();
    GetNode().Show();
}

void Tunnel::Deactivate() {
    for (const auto& wall : {topObstacle, downObstacle}) Environment::Instance->ObstacleDeactivated(*wall);
    GetNode().Hide();
}

bool Tunnel::IsInContactArea(float heroStartX, float heroEndX) const {
    return MathHelper::IsInRange(heroStartX, startX, endX) || MathHelper::IsInRange(heroEndX, startX, endX);
}

void Tunnel::Update() {
    loop.Recycle();
    PlaceWayOut();
    const float behindView = Environment::Instance->View().Left() - EnvironmentObject::kBehindMarginMetres;
    if (endX < behindView) Deactivate();
}

// Only the last piece's end is ever seen, so it is drawn once rather than behind every piece.
void Tunnel::PlaceWayOut() {
    const Vector3 front = loop.FrontPosition();
    for (size_t i = 0; i < exitTransforms.size(); ++i) {
        Node& side = *exitTransforms[i];
        side.SetLocalPosition({front.x, side.LocalPosition().y, front.z + exitDepths[i]});
        side.SetShown(!loop.IsStillOn());
    }
}

}  // namespace zarvo
