#pragma once

#include "platform/core/math.h"
#include "ride/riders/hero_controller.h"
#include "ride/voices/voice_lines.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class Bike;
struct BikeItemSrtuct;
class BikeRider;
class Companion;
class HeroDresser;
class Obstacle;
class SirenAlarmBike;

// The courier on a bike, in any kind of run: speed, wheelie, brake, horn, near misses, crash and a companion.
class BikeHeroController : public HeroController {
public:
    void Describe(platform::Schema& schema) override;

    float StartX() const override;
    float EndX() const override;
    platform::Node& HeadTransform() const override;
    platform::Vector3 CameraFollowPosition() const override;
    bool IsInvincible() const override { return isInvincible || isInvincibleCheat; }
    float CurrentSpeed() const override;
    float AdditionalSpeed() const override {
        return additionalSpeed + (isDoingWheelie ? wheelieAdditionalSpeed : 0);
    }
    float ChaserSpeed() const override { return (normalSpeed + wheelieSpeed) / 2; }
    float Pace() const override { return isMoving ? HeroController::Pace() * (1 - brakeAmount) : 0; }
    bool HasFreeSeat() const override { return !HasCompanion(); }

    // Takes the bike over, with the brakes of the catalogue's selected one.
    void SetBike(Bike& newBike);

    // Null unless the bike has a siren.
    SirenAlarmBike* SirenBike() const { return sirenBike.Get(); }
    bool HasSiren() const { return static_cast<bool>(sirenBike); }

    // A wheelie and the brake shut each other out.
    virtual void Wheelie();
    virtual void EndWheelie();
    virtual void Brake();
    virtual void EndBrake();
    virtual void EndMove() {}
    bool IsDoingWheelie() const { return isDoingWheelie; }
    bool IsBraking() const { return isBraking; }
    float BrakeAmount() const { return brakeAmount; }
    float BrakeDuration() const { return brakeDuration; }

    void Horn();
    void GetHit();
    void PickupPhone();
    void SayStartDialogue(float delay);

    // Ends his steps for good.
    void AbsolutelyStop();

    // False when the seat is taken.
    bool SetCompanion(Companion& companion);
    void DropOffCompanion();
    bool HasCompanion() const { return static_cast<bool>(currentCompanion); }
    virtual bool IsReadyForTakingCompanion() const;

    platform::Ref<Bike> bike;
    platform::Ref<BikeRider> bikeRider;
    platform::Ref<HeroDresser> heroDresser;
    float normalSpeed = 8;
    float wheelieSpeed = 11;

    // While false he stands, whatever the brake does.
    bool isMoving = true;

protected:
    void Start() override;
    void LaneChangedTo(int newLane, int prevLane) override;
    void Crashed(Obstacle* obstacle) override;

    virtual const BikeItemSrtuct& SelectedBikeItem() const = 0;

    // The hooks of a step, in their order.
    virtual void BuildUpSpeed();
    virtual void BrakeRamped() {}
    virtual void Counted() {}
    virtual void MeetWhatIsInLane() = 0;  // all but coins and obstacles

    // Makes the cars ahead in his lane rush off.
    virtual void WarnCarsAhead();

    // Flickers for some two seconds, during which nothing can hit him.
    platform::Routine Blink();

    float addingSpeed = 0;
    float maxAdditionalSpeed = 0;
    float additionalSpeed = 0;
    float wheelieAdditionalSpeed = 0;
    bool isInvincible = false;
    platform::Ref<Companion> currentCompanion;

private:
    void Update() final;
    float Advance();
    void RampBrake();
    bool MeetTheRoad();
    void ScarePeople(float startX, float endX) const;
    platform::Routine CountNearMiss(platform::Ref<Obstacle> obstacle, int newLane);

    float nearMissArea = 2;
    bool isInvincibleCheat = false;
    platform::Ref<platform::AudioSource> hornSound;
    platform::Ref<platform::AudioSource> crashSound;
    platform::Ref<platform::AudioSource> brakeSound;
    platform::Ref<platform::AudioSource> wheelieSound;
    platform::AudioClip landSound;  // the front wheel coming down
    VoiceLines startClips;
    VoiceLines crashClips;
    VoiceLines nearMissClips;
    VoiceLines dropOffCompanionClips;

    platform::Ref<SirenAlarmBike> sirenBike;
    bool isDoingWheelie = false;
    bool isBraking = false;
    float brakeAmount = 0;  // from 0 to 1, where he stands
    float brakeDuration = 1;
    float brakeRecoverDuration = 1.5f;
};

}  // namespace zarvo
