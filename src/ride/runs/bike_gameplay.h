#pragma once

#include "platform/core/math.h"
#include "ride/runs/gameplay.h"

namespace zarvo {

class BikeHeroController;
class Environment;

// A run on a bike. The courier rides into the picture on his back wheel, the camera picks him up and the
// HUD's buttons work his bike, until he crashes or the story stops him or lets him ride on.
class BikeGameplay : public Gameplay {
public:
    void HUDLoaded() override;
    void EnvironmentLoaded(Environment& environment) override;
    void ReadyToStart() override;
    void StopTheHero() override;
    void StopTheCameraAndLetHeroExit() override;
    // On a bike the award is also paid.
    void ShowNearMissEffect(platform::Vector3 position) final;

protected:
    // Makes the rider and his companion; PrepareBike fits him out in between.
    void PrepareHero() final;
    virtual void PrepareBike(BikeHeroController& hero) = 0;

    // After every step that the camera follows.
    virtual void HeroMoved(platform::Vector3 /*move*/) {}

    // True keeps him on his back wheel, and the camera where it is, when he has ridden in.
    virtual bool EntersInARush() const { return false; }

    // StopTheHero has brought him to a stand.
    virtual void HeroStopped() {}

    virtual void WheelieButton(bool isPressed);
    virtual void BrakeButton(bool isPressed);

    platform::Ref<BikeHeroController> bikeHero;

private:
    platform::Routine RideIn();
    void TakeOnStoryCompanion();
    void TakeOverFromPlayer();
    void HeroIsOut();
    float MetresBehindRig() const;

    bool followPlayer = false;
    bool hasBegunToEnter = false;
};

}  // namespace zarvo
