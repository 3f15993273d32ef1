#include "platform/ui/canvas.h"

#include <tuple>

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
    std::vector<Canvas*> canvases = Roster<Canvas>::Active();
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const float nearness = canvas->isInWorld ? -canvas->GetNode().Position().z : 0;
        return std::tuple(!canvas->isInWorld, nearness, canvas->sortOrder);
    });
    return canvases;
}

float Canvas::Scale() {
    return std::min(Screen::Size().x / kLeastSize.x, Screen::Size().y / kLeastSize.y);
}

Vector2 Canvas::ScreenSize() {
    return Screen::Size() / Scale();
}

Transform Canvas::WorldToScreen() const {
    if (isInWorld) {
        const Camera* camera = Camera::Showing(GetNode());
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
