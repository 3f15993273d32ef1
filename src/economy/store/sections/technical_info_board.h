#pragma once

#include <array>

#include "platform/core/component.h"

namespace platform {
class Slider;
}

namespace zarvo {

struct BikeInfo;

// The garage's blackboard, which measures a bike against the best in each respect.
class TechnicalInfoBoard final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Init();
    void Show(const BikeInfo& bikeInfo);

private:
    struct Bar {
        float BikeInfo::*stat;
        platform::Ref<platform::Slider> slider;
    };

    std::array<Bar, 5> Bars() const;

    platform::Ref<platform::Slider> speedSlider;
    platform::Ref<platform::Slider> acceleration;
    platform::Ref<platform::Slider> brakeSlider;
    platform::Ref<platform::Slider> technicalSlider;
    platform::Ref<platform::Slider> consumeSlider;
};

}  // namespace zarvo
