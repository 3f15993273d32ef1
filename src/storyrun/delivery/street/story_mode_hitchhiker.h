#pragma once

#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/curve.h"
#include "storyrun/delivery/street/story_mode_npc.h"

namespace zarvo {

// A fare. He waves until the bike stops, rides the agreed distance, and then asks three times, ever more
// crossly, to be let off; after that he jumps without paying.
class StoryModeHitchhiker final : public StoryModeNPC {
public:
    enum class States { Waiting, WalkingTowardsHero, OnBoarding, OnBoard, Reached, TookOffToStreet };

    void Describe(platform::Schema& schema) override;

    States State() const { return state; }
    bool IsWaiting() const { return state == States::Waiting; }

    // -1 during the agreed ride; then how impatient he is, from 0.
    int Level() const { return level; }
    bool WantsToTakeOff() const { return level >= 0; }

    void GetOnBoard(float distance, platform::Callback<> onDone);
    void TakeOff(platform::Callback<> onDone);

    void Wheelie(bool isOn);
    void Brake(bool isOn);
    void Crash();

private:
    void OnBuilt() override;
    void Activating() override;
    void Activated() override;
    void Update() override;

    void Wait();
    void Ride();
    void BeginLeg(float distance);
    void LosePatience();
    void AskToBeLetOff();
    void SitOn(platform::Node& seat);
    void LeaveSeat();

    platform::Routine Board(float distance, platform::Callback<> onDone);
    platform::Routine Alight(platform::Callback<> onDone);
    platform::Routine Jump(platform::Vector3 street, platform::Vector3 seat, bool isUp);

    platform::Vector3 onTheBikeOffset;
    platform::Ref<platform::Node> arrowObject;
    platform::Curve jumpCurve;
    float jumpDuration = 0.4f;
    std::vector<platform::DisplayText> takeOffDialogues;  // by level; an empty one leaves it to the run
    platform::Ref<platform::Node> textBubblePos;
    std::vector<VoiceLines> reach;  // by level
    VoiceLines jump;
    VoiceLines callOutClips;
    VoiceLines hopOnClips;
    platform::AudioClip hopOnSound;
    platform::AudioClip takeOffSound;
    platform::AudioClip askSound;
    // When he jumps off unpaid, as a lost parcel is heard.
    platform::AudioClip lostSound;

    platform::Ref<platform::Node> streetParent;
    States state = States::Waiting;
    int level = -1;
    float legStartX = 0;
    float legDistance = 0;
};

}  // namespace zarvo
