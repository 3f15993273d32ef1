#include "world/cities/tunnel.h"

#include "platform/content/schema.h"
#include "platform/render/draw_list.h"
#include "shell/helpers/math_helper.h"
#include "world/environment.h"
#include "world/obstacle.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Tunnel);
REGISTER_COMPONENT(HiddenByTunnel);

constexpr float kEntranceMetres = 2;
constexpr float kFirstPieceDepth = 5;
constexpr Vector3 kPieceStep{2.1f, 0, 0.01f};
constexpr float kSeamPixels = 2;  // left drawn at each edge of the hidden stretch

void Tunnel::Describe(Schema& schema) {
    schema.Field("loopPiecesTransforms", loop.pieces);
    schema.Field("topObstacle", topObstacle);
    schema.Field("downObstacle", downObstacle);
    schema.Field("exitTransforms", exitTransforms);
    schema.Field("farWallTop", farWallTop);
}

// The tunnel waits hidden for its first stretch of road, and placing its way out moves the sides' depths, so
// they are read as designed before anything is placed.
void Tunnel::OnBuilt() {
    for (size_t i = 0; i < exitTransforms.size(); ++i) exitDepths[i] = exitTransforms[i]->LocalPosition().z;
}

void Tunnel::OnCreate() {
    Instance = this;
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
    hiddenSpan = {};
}

bool Tunnel::IsInContactArea(float heroStartX, float heroEndX) const {
    return MathHelper::IsInRange(heroStartX, startX, endX) || MathHelper::IsInRange(heroEndX, startX, endX);
}

void Tunnel::Update() {
    loop.Recycle();
    PlaceWayOut();
    FindHiddenSpan();
    const float behindView = Environment::Instance->View().Left() - EnvironmentObject::kBehindMarginMetres;
    if (endX < behindView) Deactivate();
}

// A view taller than the far wall would see the sky above it.
void Tunnel::FindHiddenSpan() {
    const bool coversTheTop = GetNode().Position().y + farWallTop >= Environment::Instance->View().Top();
    hiddenSpan =
        coversTheTop ? std::pair(startX + kEntranceMetres, startX + loop.FrontX()) : std::pair(0.f, 0.f);
}

void HiddenByTunnel::Draw(Pen& pen) {
    const auto [from, to] = Tunnel::Instance ? Tunnel::Instance->HiddenSpan() : std::pair(0.f, 0.f);
    if (from >= to) return;

    // The hidden stretch on the screen, whatever this layer's own parallax.
    const Transform worldToScreen = pen.toScreen * GetNode().WorldTransform().Inverse();
    const float left = worldToScreen.Apply(Vector2{from, 0}).x + kSeamPixels;
    const float right = worldToScreen.Apply(Vector2{to, 0}).x - kSeamPixels;
    Rect& clip = pen.clip;
    if (left <= clip.Left() && right >= clip.Right()) {
        pen.opacity = 0;
    } else if (left <= clip.Left() && right > clip.Left()) {
        clip.width = clip.Right() - right;
        clip.x = right;
    } else if (right >= clip.Right() && left < clip.Right()) {
        clip.width = left - clip.x;
    }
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
