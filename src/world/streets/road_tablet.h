#pragma once

#include <string>

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace platform {
class WorldText;
}  // namespace platform

namespace zarvo {

// The sign that counts down the kilometres to the next city.
class RoadTablet final : public platform::Component {
public:
    static constexpr float kSpacingMetres = 1000;

    void Describe(platform::Schema& schema) override;

    // The city's name is in display order.
    void Activate(float posX, float distanceRemained, const std::string& nextCity);
    void Deactivate();

private:
    void Update() override;

    platform::Ref<platform::WorldText> nextEnvironmentText;
    platform::Ref<platform::WorldText> distanceText;
    platform::DisplayText distanceFormat;
    platform::DisplayText noDistanceLeftString;
    float distance = 0;
};

}  // namespace zarvo
