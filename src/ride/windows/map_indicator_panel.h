#pragma once

#include <map>

#include "platform/core/curve.h"
#include "platform/render/picture.h"
#include "shell/scenes/scene_names.h"
#include "shell/windows/window_base.h"

namespace platform {
class Animator;
class Button;
class Image;
}  // namespace platform

namespace zarvo {

// A map on which the courier's marker travels part of the way from one city to the next.
class MapIndicatorPanel final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    // The positions run from 0, the current city, to 1.
    void Activate(Environments currentEnvironment = Environments::Autobaan,
                  Environments nextEnvironment = Environments::Tehran, float startPosition = 0,
                  float targetPosition = 1);

private:
    platform::Routine Travel();
    void ItIsOut();
    void PlaceMarker(float position);

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Animator> indicatorAnimator;
    platform::Ref<platform::Image> sourceImage;
    platform::Ref<platform::Image> destinationImage;
    platform::Spline spline;
    platform::Ref<platform::Node> playerIndicatorTransform;
    platform::Ref<platform::Button> skipButton;
    std::map<Environments, platform::Picture> environmentSprites;
    float playerMoveDuration = 2;
    float startPos = 0;
    float targetPos = 1;
};

}  // namespace zarvo
