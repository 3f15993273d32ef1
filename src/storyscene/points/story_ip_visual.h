#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
class Button;
class Image;
}  // namespace platform

namespace zarvo {

class InteractivePoint;

// The tappable marker over an interactive point.
class Story_IPVisual final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Active(platform::Vector3 position, InteractivePoint& point);
    void Deactive();
    bool IsInUse() const { return isInUse; }

    // Open while its point is being served.
    void SetOpen(bool open);
    void OnClick();
    void DeactivatingAnimationEnd();

private:
    platform::Ref<platform::Button> Button;
    platform::Ref<platform::Animator> MyAnimator;
    std::vector<platform::Ref<platform::Image>> Images;
    platform::Ref<platform::Node> workSign;
    platform::Color NormalColor;
    platform::Color GamePlayColor;  // for a point that leads to the deliveries

    platform::Ref<InteractivePoint> MyPoint;
    bool isInUse = false;
    bool isOpen = false;
    platform::Task switchOff;
};

// Passes the end of a marker's leaving clip on to the marker.
class AnimationEventListener final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void DeactivatingAnimationEnd() { ip->DeactivatingAnimationEnd(); }

private:
    platform::Ref<Story_IPVisual> ip;
};

}  // namespace zarvo
