#pragma once

#include "platform/core/component.h"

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
