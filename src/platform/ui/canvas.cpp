/*
 * Puts the active canvases in back-to-front order and maps their units to pixels. Screen canvases
 * share one scale, taken from the screen's size, and are held at the world origin by their anchor;
 * world canvases go through the camera that shows them. Hit testing walks the same order
 * backwards.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/roster.h"
#include "platform/render/screen.h"

namespace platform {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Schema& schema) {
    schema.Field("sortOrder", sortOrder);
    schema.Field("world", isInWorld);
    schema.Field("size", size);
}

void Canvas::OnBuilt() {
    Roster<Canvas>::Enrol(this);
    UpdateAnchor();
}

std::vector<Canvas*> Canvas::All() {
    const std::vector<Camera*> cameras = Camera::All();
    // A canvas in the world comes where its camera draws it: after those of cameras drawn earlier.
    std::vector<std::pair<std::tuple<bool, long, float, int>, Canvas*>> ranked;
    for (Canvas* canvas : Roster<Canvas>::Active()) {
        long cameraRank = 0;
        float nearness = 0;
        if (canvas->isInWorld) {
            // A camera that is not in the list ranks after all that are.
            cameraRank = std::ranges::find(cameras, Camera::Showing(canvas->GetNode())) - cameras.begin();
            nearness = -canvas->GetNode().Position().z;
        }
        // Compared left to right, with false before true, so world canvases come first. A z of 5
        // ranks as -5 and lies behind a z of 2.
        ranked.push_back({{!canvas->isInWorld, cameraRank, nearness, canvas->sortOrder}, canvas});
    }
    // Stable, so canvases of equal rank keep the roster's order.
    std::ranges::stable_sort(ranked, {}, &decltype(ranked)::value_type::first);
    std::vector<Canvas*> canvases;
    for (const auto& [rank, canvas] : ranked) canvases.push_back(canvas);
    return canvases;
}

float Canvas::Scale() {
    // The tighter side decides: 2400x1080 pixels give min(1.875, 1.5) = 1.5, and so a canvas of
    // 1600x720 units.
    return std::min(Screen::Size().x / kLeastSize.x, Screen::Size().y / kLeastSize.y);
}

Vector2 Canvas::ScreenSize() {
    return Screen::Size() / Scale();
}

Transform Canvas::WorldToScreen() const {
    if (isInWorld) {
        const Camera* camera = Camera::Showing(GetNode());
        // With no camera the axes are zero and everything collapses to a point.
        return camera ? camera->WorldToScreen() : Transform{{}, {}, {}};
    }
    const Vector2 centre = Screen::Area().Center();
    return {{Scale(), 0}, {0, Scale()}, {centre.x, centre.y, 0}};
}

void Canvas::UpdateAnchor() {
    // It stays on the screen wherever its parent goes.
    if (!isInWorld) GetNode().SetAnchor(GetNode().Parent()->WorldTransform().Inverse().Apply(Vector2{}));
}

void Canvas::Draw(Pen& pen) {
    if (!pen.canvasDepth) pen.canvasDepth = pen.toScreen.origin.z;
    pen.list->Cover();
}

}  // namespace platform
