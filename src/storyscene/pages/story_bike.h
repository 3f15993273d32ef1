#pragma once

#include "platform/core/component.h"

namespace zarvo {

// The selected story bike, parked in the street.
class Story_Bike final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Refresh();
    void SetPos(float x);

    // Hands over the bike that the courier saves up for in the first episode.
    void OnFirstStoryBikeBuy();

private:
    void Start() override;

    platform::Ref<platform::Node> bikeSpawnTransform;
    platform::Ref<platform::Node> pointObj;
    platform::Ref<platform::Node> currentBike;
    int currentSelected = -1;
};

}  // namespace zarvo
