#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace zarvo {

class EnvironmentObject;

// Warns, at the left edge of the view, of a chaser or a thrown thing that is coming up from behind.
class DangerIndicator final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(EnvironmentObject& danger, platform::Picture thumbnail);
    void Deactivate();

private:
    void LateUpdate() override;

    platform::Ref<platform::Node> marker;
    platform::Ref<platform::Sprite> myRenderer;
    platform::Vector2 offset;
    platform::Ref<EnvironmentObject> subject;
};

}  // namespace zarvo
