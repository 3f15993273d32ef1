#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/content/record.h"
#include "ride/runs/bike_gameplay.h"
#include "storyrun/delivery/story_mode_params.h"

namespace zarvo {

class StoryGameplayEnvironment;
class StoryHeroController;
class StoryModeHitchhiker;
class StoryModeNPC;

// The controller of a delivery run. All its business is done at a full stop: passengers get on and off,
// customers bring their parcels, and the courier dismounts to deliver one that is due.
class StoryModeGamePlay final : public BikeGameplay {
public:
    using GameplayType = DeliveryType;

    static inline platform::Ref<StoryModeGamePlay> Instance;

    // The kind of the next or current run; parcels until something chooses.
    static GameplayType CurrentGameplay();
    static void SetCurrentGameplay(GameplayType type);

    // Leaves the open scene for a run of that kind.
    static void Launch(GameplayType type);

    void Describe(platform::Schema& schema) override;
    void HUDLoaded() override;
    void EnvironmentLoaded(Environment& environment) override;

    const StoryModeParams::GameDesignParams& Params() const { return paramsDb->Of(CurrentGameplay()); }
    StoryGameplayEnvironment& StoryEnvironment() const { return *storyEnvironment; }
    const std::string& GetGenericTakeOffDialogues(int level) const;

    platform::Ref<StoryHeroController> heroController;

private:
    void OnCreate() override;
    void Start() override;
    Scenes HudSceneToLoad() const override { return Scenes::StoryHUD; }
    int NearMissCoins() const override;
    void PrepareBike(BikeHeroController& hero) override;
    void HeroMoved(platform::Vector3 move) override;
    void HeroStopped() override;
    void GameOver() override;

    void FullStop();
    void ServePassengers();
    void LetOff(StoryModeHitchhiker& passenger);
    void PassengerIsOff();
    void CallCustomer();
    platform::Routine TakeParcelFrom(platform::Ref<StoryModeNPC> customer);
    void DismountForDueParcel();
    void Deliver();
    void HopOn();
    void BackInSaddle();
    void PackageLost();
    void ShowPayment();

    // The bike stands until every one of these has been matched by a Release.
    void Hold();
    void Release();

    platform::Record<StoryModeParams> paramsDb;
    std::array<platform::DisplayText, StoryModeParams::kPatienceLevels> genericTakeOffDialogues;
    std::vector<platform::DisplayText> noRoomForPassengerDialogues;
    platform::AudioClip paymentSound;

    platform::Ref<StoryGameplayEnvironment> storyEnvironment;
    int deliveringPackageIndex = -1;
    int holds = 0;
};

}  // namespace zarvo
