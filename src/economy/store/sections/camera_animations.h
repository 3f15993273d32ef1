#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Camera;
}

namespace zarvo {

// Where a section's camera stands for one close-up.
struct CameraState {
    void Describe(platform::Schema& schema);

    platform::Vector3 position;
    float size = 1;
};

// Glides its camera to another place and size. A duration of 0 jumps, and a negative one means the usual.
class CameraAnimations final : public platform::Component {
public:
    static constexpr float kDefaultDuration = -1;

    void Describe(platform::Schema& schema) override;

    void ZoomTo(float size, float duration);
    // Only a jump changes the camera's depth.
    void MoveTo(platform::Vector3 position, float duration);
    void MoveAndZoomTo(platform::Vector3 position, float size, float duration);

private:
    template <class T>
    struct Glide {
        T Advance(float seconds) { return platform::Lerp(start, target, (time += seconds) / duration); }
        bool IsRunning() const { return time < duration; }

        T start{};
        T target{};
        float duration = 0;
        float time = 0;
    };

    void Update() override;

    platform::Ref<platform::Camera> camera;
    float defaultDuration = 0.5f;

    Glide<float> zoom;
    Glide<platform::Vector3> move;
};

}  // namespace zarvo
