#pragma once

#include "platform/core/event.h"
#include "ride/voices/voice_lines.h"
#include "world/environment_object.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace zarvo {

// A pedestrian of the delivery street. Given a parcel he is a customer: he waits, and brings it to the bike
// when that stops near him.
class StoryModeNPC : public EnvironmentObject {
public:
    enum class NPCType {
        DokhtarBache,
        Nolvar,
        Khalafkar,
        Mard1,
        MardMohtaram,
        Pirmard,
        Pirzan,
        Zan1,
        ZanChadori
    };
    enum class Behavior { Standing, PassingStreet, GoingForward, GoingBackward };

    void Describe(platform::Schema& schema) override;

    void Scare();
    bool IsScared() const { return isScared; }
    bool IsSayingDialogue() const;
    Behavior MyBehavior() const { return myBehavior; }

    // A customer who was passed by still has his parcel when he is sent again.
    bool HasBox() const { return hasBox; }
    void SetHasBox(bool value);
    void GoTowardsPlayer(platform::Callback<> onDone);

    void FaceRight(bool isRight);

    // With the length of the curse in seconds.
    platform::Event<NPCType, float> OnCurse;

    float height = 2.3f;

protected:
    void OnBuilt() override;
    void Activating() override;
    void Activated() override;
    void Update() override;

    void FaceRider();

    // On that very spot, without the offset that he keeps from the middle of a lane.
    void StandAt(platform::Vector3 spot, float scale) { SetPosition(spot - positionOffset, scale); }

    // On the way he takes on the size that things have in the rider's lane. He ends facing as the bike does.
    platform::Routine WalkTo(platform::Vector3 target, float metresPerSecond);

    // It is on his own node, like his voice.
    platform::Ref<platform::Animator> myAnimator;
    float walkingSpeed = 1.4f;

private:
    platform::Routine BringParcel(platform::Callback<> onDone);
    float Say(VoiceLines& lines);

    platform::Ref<platform::AudioSource> player;
    NPCType type = NPCType::Mard1;
    VoiceLines scareClips;
    VoiceLines givePackageClips;

    Behavior myBehavior = Behavior::Standing;
    bool isScared = false;
    bool hasBox = false;
    bool isGoingTowardsHero = false;
};

}  // namespace zarvo
