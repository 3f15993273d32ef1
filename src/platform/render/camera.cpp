/*
 * Maps between the world, a camera's view and its part of the screen, and picks the camera for a
 * node. The pickers all start from the active roster sorted by depth, so the lowest camera wins a
 * tie. The mappings rest on the node's position and the half extents, which depend in turn on the
 * screen area's aspect, so they follow a resized screen without stored state.
 */
#include "platform/render/camera.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/roster.h"
#include "platform/render/screen.h"

namespace platform {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema& schema) {
    schema.Field("size", size);
    schema.Field("minAspect", minAspect);
    schema.Field("viewport", viewport);
    schema.Field("depth", depth);
    schema.Field("background", background);
    schema.Field("sees", subject);
}

void Camera::OnBuilt() {
    Roster<Camera>::Enrol(this);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Roster<Camera>::Active();
    // Stable, so cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    const auto general = std::ranges::find(cameras, nullptr, &Camera::Subject);
    return general != cameras.end() ? *general : cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Showing(const Node& node) {
    const std::vector<Camera*> cameras = All();
    // Climbs from the node, so the nearest watched ancestor wins. The last pass, past the root,
    // has a null subject and so finds a camera that sees the whole world.
    for (const Node* subject = &node;; subject = subject->Parent()) {
        const auto found = std::ranges::find(cameras, subject, &Camera::Subject);
        if (found != cameras.end()) return *found;
        if (!subject) return nullptr;
    }
}

Rect Camera::ScreenArea() const {
    const Vector2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x,
            viewport.height * screen.y};
}

float Camera::Aspect() const {
    const Rect area = ScreenArea();
    // At least one pixel each way, since HalfHeight() divides by this.
    return std::max(area.width, 1.f) / std::max(area.height, 1.f);
}

Rect Camera::Bounds() const {
    const Vector3 centre = GetNode().Position();
    return {centre.x - HalfWidth(), centre.y - HalfHeight(), 2 * HalfWidth(), 2 * HalfHeight()};
}

Vector2 Camera::WorldToViewport(Vector3 point) const {
    const Rect view = Bounds();
    return {(point.x - view.x) / view.width, (point.y - view.y) / view.height};
}

Vector3 Camera::ViewportToWorld(Vector2 point) const {
    const Rect view = Bounds();
    return {view.x + point.x * view.width, view.y + point.y * view.height, 0};
}

Transform Camera::WorldToScreen() const {
    const Rect area = ScreenArea();
    const float scale = area.height / (2 * HalfHeight());
    // Puts the node at the area's centre: at 50 pixels a metre in an 800 by 600 area, a node at
    // (2, 1) gives the origin (300, 250).
    const Vector2 origin = area.Center() - GetNode().Position().XY() * scale;
    return {{scale, 0}, {0, scale}, {origin.x, origin.y, 0}};
}

}  // namespace platform
