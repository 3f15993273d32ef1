#pragma once

#include "ride/runs/gameplay.h"

namespace zarvo {

class BikeThief;
class Donkey;
class RunnerHeroController;

// The chase: the courier runs after the thief of his bike, and only a crash ends it.
class ChasingGamePlay final : public Gameplay {
public:
    static inline platform::Ref<ChasingGamePlay> Instance;

    void Describe(platform::Schema& schema) override;
    void HUDLoaded() override;
    void EnvironmentLoaded(Environment& environment) override;
    void ReadyToStart() override;

    // Null unless it touches that span of the lane.
    Donkey* GetDonkeyInTheWay(int lane, float startX, float endX) const;
    BikeThief* GetThiefInTheWay(int lane, float startX, float endX) const;

private:
    void OnCreate() override;
    void PrepareHero() override;
    void GameOver() override;
    int NearMissCoins() const override;

    void TestActivateDonkey();
    void DoTheActions();
    void ConversationDone();

    platform::Ref<RunnerHeroController> heroController;
    platform::Ref<Donkey> donkey;
    platform::Ref<BikeThief> bikeThief;
};

}  // namespace zarvo
