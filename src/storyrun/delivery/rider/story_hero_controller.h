#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "ride/riders/bike_hero_controller.h"
#include "storyrun/delivery/story_mode_params.h"

namespace zarvo {

class StoryModeHitchhiker;
class StoryOnFootHero;

// The courier on his delivery bike. He comes to full stops, takes a passenger or parcels, can get off, and
// rides faster the more he has earned.
class StoryHeroController final : public BikeHeroController {
public:
    // One tier of speed.
    struct CoinSpeedSettings {
        void Describe(platform::Schema& schema);

        int Coins = 0;       // to be earned in the round to leave it
        float MaxSpeed = 0;  // the cap of the extra speed within it
    };

    void Describe(platform::Schema& schema) override;

    // Puts the player's clothes on him, both in the saddle and on foot.
    void DressUp();

    void Wheelie() override;
    void EndWheelie() override;
    void Brake() override;
    void EndBrake() override;

    void SetMovingState(bool value) { isMoving = value; }

    // Only logs the wish: the tiers alone set the cap.
    void SetMaxAdditionalSpeed(float value) const;

    // Only the sight of him; he rides on.
    void Hide();
    void Show();

    void TakeOff();
    void Delivered();
    void HopOn(platform::Callback<> done);

    // Null while nobody rides with him.
    StoryModeHitchhiker* CurrentHitchhiker() const { return hitchhiker.Get(); }
    void SetHitchhiker(StoryModeHitchhiker& passenger);
    void HitchhikerDropOff() { hitchhiker = nullptr; }
    void HitchhikerJumpedOff();

    int PackagesCount() const { return static_cast<int>(packagesDistances.size()); }

    void SayDialogueToHitchhiker(int level) const;
    void SayTakeOnPassengerDialogue() const;
    void SayPackageCollectDialogue() const;
    void SayPackageDeliveredDialogue() const;
    void SayPackageLostDialogue() const;
    void SayFoodLostDialogue() const;
    void SayApology(const platform::AudioClip& clip, float wait);

    // Once per stop each, however long he stands.
    platform::Event<> OnFullStop;
    platform::Event<> OnMoveFromFullStop;

    platform::Ref<StoryOnFootHero> onFootHero;
    std::deque<float> packagesDistances;

private:
    void Start() override;
    const BikeItemSrtuct& SelectedBikeItem() const override;
    bool CanChangeLaneTo(int newLane) const override;
    void BrakeRamped() override;
    int CoinWorth(int value) const override;
    void CoinTaken(int worth) override;
    void MeetWhatIsInLane() override;
    void Crashed(Obstacle* obstacle) override;

    void CoinsChanged();
    void StowOnFootHero();

    std::vector<CoinSpeedSettings> coinSpeedSettings;
    platform::Ref<platform::Node> driverObject;
    VoiceLines wheelieClips;
    std::array<VoiceLines, StoryModeParams::kPatienceLevels> reachPassenger;
    VoiceLines jumpPassenger;
    VoiceLines takeOnPassengerClips;
    VoiceLines packageCollectClips;
    VoiceLines packageLostClips;
    VoiceLines packageDeliverClips;
    VoiceLines foodCollectClip;
    VoiceLines foodLostClips;
    VoiceLines foodDeliverClips;

    platform::Ref<StoryModeHitchhiker> hitchhiker;
    platform::Vector3 onFootHeroDefaultPos;
    platform::Vector2 onFootHeroDefaultScale;
    size_t coinSpeedIndex = 0;
    int prevCoins = 0;
    std::int64_t collectedMoneyInThisRound = 0;
    float lastWheelieDialogueTime = 0;
    bool isFullyStopped = false;
    bool acceptInput = true;
};

}  // namespace zarvo
