#pragma once

#include "ride/bikes/bike.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

// A bike whose horn switches a siren on and off.
class SirenAlarmBike final : public Bike {
public:
    void Describe(platform::Schema& schema) override;

    void Horn() override { SetIsSirenAlarmOn(!IsSirenAlarmOn()); }
    void Crash() override;

    bool IsSirenAlarmOn() const;
    void SetIsSirenAlarmOn(bool value);

private:
    void Start() override { SetIsSirenAlarmOn(false); }
    void Update() override;

    platform::Ref<platform::Node> sirenAlarmObject;
    platform::Ref<platform::AudioSource> sirenAudio;
    float time = 0;
};

}  // namespace zarvo
