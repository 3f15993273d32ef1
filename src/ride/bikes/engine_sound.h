#pragma once

#include "platform/core/component.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class HeroController;

// The engine of the rider on its node: the note follows his speed, and dies with a crash or a pause.
class EngineSound final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void OnEnable() override;
    void LateUpdate() override;

    platform::Ref<HeroController> hero;
    platform::Ref<platform::AudioSource> player;
    float idlePitch = 0.7f;
    float pitchPerSpeed = 0.05f;
    float lastX = 0;
};

}  // namespace zarvo
