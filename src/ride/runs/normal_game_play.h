#pragma once

#include "ride/hud/hud_input.h"
#include "ride/runs/bike_gameplay.h"

namespace zarvo {

class BikeHeroController;
class MoveBalancePanel;
class NormalHeroController;

// The endless run through a city, with its stunt moves.
class NormalGamePlay final : public BikeGameplay {
public:
    static inline platform::Ref<NormalGamePlay> Instance;

    void Describe(platform::Schema& schema) override;
    void HUDLoaded() override;

    platform::Ref<NormalHeroController> heroController;
    platform::Ref<MoveBalancePanel> moveBalancePanel;

private:
    void OnCreate() override;
    void PrepareBike(BikeHeroController& hero) override;
    int NearMissCoins() const override;
    bool EntersInARush() const override;
    void WheelieButton(bool isPressed) override;
    void BrakeButton(bool isPressed) override;
    void HeroStopped() override;
    void GameOver() override;

    void MoveRequested(int moveNumber);
    void MoveButton(ButtonActionState state, int moveNumber);
    void ActualGameOver();
};

}  // namespace zarvo
