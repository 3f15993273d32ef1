#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
class Box;
class Camera;
}  // namespace platform

namespace zarvo {

// The arrow at the screen's edge that points to the parked bike while it is out of view.
class Story_CarLocator final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The point of a canvas that lies over a point of the street, in the world.
    static platform::Vector3 worldToUISpace(const platform::Box& canvas, platform::Vector3 worldPos);

private:
    void Update() override;

    platform::Ref<platform::Box> Arrow;
    platform::Ref<platform::Node> Car;
    platform::Ref<platform::Node> pointer;  // the part of the arrow that turns to the bike's side
    platform::Ref<platform::Box> canvasRect;
    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::Animator> animator;
    float y = 100;
};

}  // namespace zarvo
