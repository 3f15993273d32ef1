#pragma once

#include "platform/core/event.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/voices/voice_lines.h"
#include "world/people/npc_type.h"
#include "world/traffic/car_type.h"

namespace zarvo {

struct BikeItemSrtuct;
class Obstacle;

// The rider of the normal run. He adds stunt moves, the head-start rush, a growing wheelie and a lot of talk.
class NormalHeroController final : public BikeHeroController {
public:
    static constexpr int kNoMove = -1;

    void Describe(platform::Schema& schema) override;

    float CurrentSpeed() const override;
    bool IsSirenAlarmOn() const override;
    bool IsReadyForTakingCompanion() const override;
    void Apology(NPCType type, float wait) override;
    void Brake() override;

    // Covers the metres in the time, in one lane and unharmed.
    void Rush(int meters, float time);
    bool IsRushing() const { return rushTillMeters > 0; }

    // False when the passenger will not have it.
    bool DoMove(int number);
    void EndMove() override;
    void MoveRequest(int number) { OnMoveRequest.Raise(number); }
    int MoveNumber() const { return moveNumber; }
    bool IsDoingMove() const { return moveNumber != kNoMove; }

    // Warns the cars ahead, and now and then has a word for the nearest.
    void SayDialogueRegardingForwardCar();

    platform::Event<int> OnMoveRequest;
    platform::Event<> OnMoveEnded;

private:
    bool CanChangeLaneTo(int) const override { return !IsRushing(); }
    void LaneChangedTo(int newLane, int prevLane) override;
    void Crashed(Obstacle* obstacle) override;
    void CoinTaken(int value) override;
    const BikeItemSrtuct& SelectedBikeItem() const override;
    void BuildUpSpeed() override;
    void Counted() override;
    void MeetWhatIsInLane() override;
    void WarnCarsAhead() override { SayDialogueRegardingForwardCar(); }

    void EndRush();
    void AddWheelieSpeed(float amount);
    const VoiceLines* LinesAbout(CarType car) const;

    float wheelieAddingSpeed = 0;
    float wheelieSwitchLaneAddingSpeed = 0;
    float maxWheelieAdditionalSpeed = 0;
    platform::Ref<platform::Node> rushObject;
    VoiceLines apologyClips;
    VoiceLines apaologyToAnimalsClip;
    VoiceLines moveClips;
    VoiceLines minibusClips;
    VoiceLines nissanClips;
    VoiceLines peykanClips;
    VoiceLines othersClips;

    int rushTillMeters = -1;
    float rushSpeed = 0;
    float startDistanceCovered = 0;
    int moveNumber = kNoMove;
    float moveCoinTime = 0;
    float lastHornDialogTime = 0;
};

}  // namespace zarvo
