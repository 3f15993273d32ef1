#pragma once

#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "ride/voices/voice_lines.h"

namespace platform {
class Animator;
}

namespace zarvo {

class HeroController;

// The courier off his bike, with a parcel to take to the drop-off area. A drag anywhere on the screen leads
// him like a stick.
class StoryOnFootHero final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // He jumps off the rider's bike, from wherever his node is.
    void Activate(HeroController& parkedRider);
    void Deactivate();
    void Delivered();

    // He walks back by himself and jumps on.
    void HopOn(platform::Callback<> onDone);

private:
    // A place on the road, with the depth and size that go with its height.
    struct Footing {
        platform::Vector3 position;
        float scale;
    };

    void Update() override;
    void FollowDrag();
    void Step(platform::Vector2 direction);
    void TakeCoins();
    void ShowErrand() const;
    void Stand(const Footing& footing);

    platform::Routine JumpOff();
    platform::Routine ReturnToBike(platform::Callback<> onDone);
    platform::Routine Jump(platform::Vector3 landing);

    Footing FootingAt(platform::Vector2 point) const;
    bool IsOkToMoveHere(platform::Vector3 next) const;
    bool IsCloseToBike(platform::Vector3 pos) const;
    platform::Vector3 BikePosition() const;

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Node> box;
    platform::Ref<platform::Node> meal;  // carried in place of the box on a food run
    platform::Vector2 walkingSpeed;
    platform::Vector2 hopOnDistance;
    VoiceLines takeOffBikeClips;
    VoiceLines hopOnBikeClips;
    VoiceLines collectCoinClips;
    platform::AudioClip takeOffSound;
    platform::AudioClip hopOnSound;

    platform::Ref<HeroController> rider;
    platform::Vector3 startingPosition;
    std::optional<platform::Vector2> dragStart;
    float faceDir = 1;
    float lastCollectCoinDialogueTime = 0;
    bool isLedByPlayer = false;
    bool hasBox = false;
};

}  // namespace zarvo
