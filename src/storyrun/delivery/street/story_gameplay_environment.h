#pragma once

#include <vector>

#include "platform/render/graphic.h"
#include "world/streets/street_environment.h"

namespace zarvo {

class DropOffArea;
class StoryHeroController;
class StoryModeHitchhiker;
class StoryModeNPC;

// The street of a delivery run. Among its people it sends fares, or customers with parcels.
class StoryGameplayEnvironment : public StreetEnvironment {
public:
    static inline platform::Ref<StoryGameplayEnvironment> Instance;

    void Describe(platform::Schema& schema) override;

    virtual StoryHeroController& GetHero() const;

    // Each gives the first that fits, or null. Customers and fares count from any lane near the span.
    StoryModeNPC* GetStoryModeNPCs(int lane, float startX, float endX) const;
    StoryModeNPC* PeopleWithBox(float startX, float endX) const;
    StoryModeHitchhiker* GetHitchhikersInArea(float startX, float endX) const;

    // Takes the markers off the last customer.
    void HideArrow();

    platform::Ref<DropOffArea> dropOffArea;

protected:
    void OnCreate() override;

private:
    void InitializeObjects() override;
    void Update() override;
    void CheckForPeople();
    void SendPedestrian();
    void MakeCustomer(StoryModeNPC& person);

    std::vector<platform::Ref<StoryModeNPC>> people;
    std::vector<platform::Ref<StoryModeHitchhiker>> hitchhikers;
    platform::Ref<platform::Node> customerArea;
    platform::Ref<platform::Node> arrowTransform;
    platform::Ref<platform::Graphic> arrowIcon;
    platform::Picture foodIcon;  // replaces its parcel in a food run

    int lastPeopleSentIndex = -1;
    float lastBoxPeopleMeter = 0;
};

// The old quarter of Tehran.
class StoryTehranEnvironment final : public StoryGameplayEnvironment {
private:
    void OnCreate() override;
};

}  // namespace zarvo
