#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "ride/voices/voice_lines.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

class BikeHeroController;

enum class CompanionState { Waiting, OnTheBike, TakeOff };

// A passenger behind the courier, who rides so many metres, pays and gets off.
class Companion : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    virtual void HopOn(BikeHeroController& hero);
    // Back by the road after a ride, as a roadside passenger who has not been picked up yet: he hails the
    // next rider, greets him and draws a ride of his own.
    void WaitForNextRide();
    void TakeOff();
    void NearMiss();
    virtual void Crash();

    // The rider tells his passenger all that he does.
    virtual void DoMove(int /*moveNumber*/) {}
    virtual void EndMove() {}
    virtual void Wheelie() {}
    virtual void EndWheelie() {}
    virtual void Brake() {}
    virtual void EndBrake() {}
    virtual void GetHit() {}

    bool IsMoveAllowed(int move) const { return move >= std::ssize(availableMoves) || availableMoves[move]; }
    CompanionState State() const { return state; }

    // Since hopping on.
    int DistanceCovered() const;

    platform::Event<> OnTakeOff;
    platform::Ref<platform::Node> topOfHeadTransform;

    // Rides for good.
    bool donotCountMeters = false;

    // The length of the whole ride, and what was left of it at hopping on. Left at 0, a ride is drawn.
    int totalMeters = 0;
    int remainingMeters = 0;

protected:
    void OnBuilt() override;
    void SitOn(platform::Node& seat);

    platform::Ref<platform::Animator> myAnimator;

private:
    void Update() override;

    platform::Vector3 positionOffset;
    std::vector<bool> availableMoves;
    VoiceLines hopOnDialogues;
    VoiceLines nearmissDialogues;
    VoiceLines crashDialogues;
    VoiceLines takeOffDialogues;
    platform::AudioClip hopOnSound;
    platform::AudioClip takeOffSound;
    int coins = 0;

    CompanionState state = CompanionState::Waiting;
    platform::Ref<BikeHeroController> rider;
    platform::Ref<platform::Node> defaultParent;
    int startOffMeter = 0;
};

}  // namespace zarvo
