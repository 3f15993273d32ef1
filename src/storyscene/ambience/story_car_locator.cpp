/*
 * Each frame, turns the bike's place in the camera's view into an arrow position on the canvas,
 * held within its sides. worldToUISpace stands apart: it is static and uses the main camera, not
 * cam.
 */
#include "storyscene/ambience/story_car_locator.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/render/camera.h"
#include "platform/ui/box.h"
#include "storyscene/walk/facing.h"

namespace zarvo {

REGISTER_COMPONENT(Story_CarLocator);

void Story_CarLocator::Describe(platform::Schema& schema) {
    schema.Field("Arrow", Arrow);
    schema.Field("Car", Car);
    schema.Field("pointer", pointer);
    schema.Field("canvasRect", canvasRect);
    schema.Field("cam", cam);
    schema.Field("animator", animator);
    schema.Field("y", y);
}

platform::Vector3 Story_CarLocator::worldToUISpace(const platform::Box& canvas, platform::Vector3 worldPos) {
    const platform::Vector2 onScreen = platform::Camera::Main()->WorldToScreen().Apply(worldPos.XY());
    const platform::Vector2 point = canvas.GetNode().WorldTransform().Apply(canvas.FromScreen(onScreen));
    return {point.x, point.y, canvas.GetNode().Position().z};
}

void Story_CarLocator::Update() {
    if (!Car) return;
    const float x = (cam->WorldToViewport(Car->Position()).x - 0.5f) * canvasRect->Width();
    // The farthest the arrow's middle can go with the whole arrow on the canvas. The arrow must be
    // no wider than the canvas, since std::clamp needs -edge <= edge.
    const float edge = (canvasRect->Width() - Arrow->Width()) / 2;
    // With a canvas 800 wide and an arrow of 100, edge is 350. A viewport x of 0.6 gives 80 and
    // hides the arrow; 1.2 gives 560, which shows it at 350.
    animator->SetBool("Hide", std::abs(x) <= edge);
    Arrow->SetAnchoredPosition({std::clamp(x, -edge, edge), y});
    if (pointer) Face(*pointer, x > 0);
}

}  // namespace zarvo
