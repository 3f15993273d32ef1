#pragma once

#include <vector>

#include "world/streets/street_environment.h"

namespace zarvo {

class HeroController;
class MovePlace;
class NPC;
class NPCHitchhiker;
class RoadTablet;

// A city of the normal run: the endless street with its people, a hitchhiker, the stunt pad and the sign to
// the next city.
class NormalGameplayEnvironment : public StreetEnvironment {
public:
    static inline platform::Ref<NormalGameplayEnvironment> Instance;

    void Describe(platform::Schema& schema) override;

    MovePlace* GetMovePlaceInTheWay(int lane, float startX, float endX) const;

protected:
    void OnCreate() override;
    void InitializeObjects() override;
    void Update() override;

    void CheckForPeople();
    void CheckForMove();

    // True at most once in a scene, and only for a rider with a free seat.
    bool DrawHitchhiker();

    std::vector<platform::Ref<NPC>> people;
    std::vector<platform::Ref<NPCHitchhiker>> hitchhikers;

private:
    void SetUpRoadTablet();
    static HeroController* GetHero();

    platform::Ref<MovePlace> movePlace;
    platform::Ref<RoadTablet> roadTablet;
    float moveDistance = 100;
    float moveChance = 0;
    float moveMeter = 0;
};

// The cities that differ only in their content.
class TehranEnvironment final : public NormalGameplayEnvironment {};
class RaamsarEnvironment final : public NormalGameplayEnvironment {};
class JapanEnvironment final : public NormalGameplayEnvironment {};

}  // namespace zarvo
