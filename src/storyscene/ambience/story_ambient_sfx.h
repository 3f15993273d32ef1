#pragma once

#include <vector>

#include "platform/core/component.h"
#include "storyscene/ambience/tween.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

// The background sound of the street and of the interiors, cross-faded as the courier goes in and out.
class Story_AmbientSfx final : public platform::Component {
public:
    enum class OtherType { Street, KhoneVelgo };

    struct OA {
        void Describe(platform::Schema& schema);

        platform::Ref<platform::AudioSource> Source;
        OtherType Type = OtherType::Street;
        float TargetVolume = 0.4f;
        Tween fade;
    };

    void Describe(platform::Schema& schema) override;
    void PlayOther(OtherType type);

private:
    void Update() override;

    std::vector<OA> Others;
};

}  // namespace zarvo
