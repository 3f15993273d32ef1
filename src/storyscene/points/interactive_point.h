#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/call_list.h"
#include "platform/content/display_text.h"
#include "platform/content/record.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/render/picture.h"
#include "storyscene/conversation/conversation_data.h"

namespace platform {
class TriggerArea;
}  // namespace platform

namespace zarvo {

class Story_IPVisual;
class Story_NPC;

// Something that the story sells for coins.
struct BuyItem {
    void Describe(platform::Schema& schema);

    std::string Name;
    platform::Picture Icon;
    std::string FarsiName;  // as typed; a $ breaks the line
    int CoinPrice = 0;
    platform::Record<ConversationData> SuccessConversation;
    platform::Record<ConversationData> FailConversation;
    platform::Ref<Story_NPC> Npc;  // turns to the courier when he declines
};

// A spot where the story happens. It is started by a tap on its marker, or by walking into it, and then runs
// its jobs one after the other.
class InteractivePoint final : public platform::Component {
public:
    enum class JobType { Conversation, GoMarketGamePlay, Buy, Custom, ShowAdditive };

    struct Job {
        void Describe(platform::Schema& schema);

        JobType Type = JobType::Conversation;

        // When the job ends well.
        std::string EndTrigger;
        platform::CallList SuccesfullEndEvent;

        // These count on the last job only.
        bool RefreshEnvAfterEndTrigger = false;
        bool ReachCheckPoint = false;

        platform::Record<ConversationData> Conversation;
        platform::Ref<Story_NPC> Npc;
        BuyItem Item;
        std::string AdditiveScene;
        platform::DisplayText BlackLoadingStartCustomText;
        platform::DisplayText BlackLoadingEndCustomText;
    };

    void Describe(platform::Schema& schema) override;

    void OnClick();
    void DoYourJob(int index);
    void DoneJob(int index, bool missionComplete);

    platform::Vector3 GetPos() const;
    // The nearest spot to `position` that is close enough to the point.
    platform::Vector3 GetNearPos(platform::Vector3 position) const;

    // Names each job's end event after its item or conversation.
    void addNameToEvent();
    // These make the point go once its first job's end event exists.
    void addActiveEvent();
    void addActiveEventBetween();

    platform::Ref<platform::TriggerArea> ZoneCollider;
    bool IsTrigger = false;
    bool ForceToWalkNear = false;
    bool DontStopWhenEnterTrigger = false;
    // Heard when the courier walks into a trigger, as a tapped marker is.
    platform::AudioClip EnterSound;
    std::vector<Job> Jobs;

    bool IsSelected = false;
    platform::Ref<Story_IPVisual> Visual;
    platform::Event<> OnEnd;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Talk(int index);
    void AskToGoToShop(int index);
    void Offer(int index);
    void Bought(int index);
    void Declined(int index);
    void ShowSubScene(int index);
    void Succeed(int index);
    void Finish();

    platform::Vector3 NearPos{1, 0, 0};
};

}  // namespace zarvo
