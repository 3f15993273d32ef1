#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/core/component.h"

namespace zarvo {

class HeroDresser;

// The player's own courier standing in a menu, with his bike parked beside him.
class PosingCourier final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void ParkBike() const;

    platform::Ref<HeroDresser> dresser;
    std::vector<platform::Template> costume;  // worn in place of his own clothes of the same types
    platform::Ref<platform::Node> bikePlace;
};

}  // namespace zarvo
