#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "storyscene/conversation/conversation_data.h"
#include "storyscene/hook_order.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class ConversationAvatar;
class ConversationVision;

// Plays a conversation line by line in two panels, with the courier frozen meanwhile.
class ConversationSystem final : public platform::Component {
public:
    static inline platform::Ref<ConversationSystem> Instance;

    void Describe(platform::Schema& schema) override;

    // `onEnd` gets true after the last line, and may start another conversation; it gets false at once when
    // one is playing already. The record must outlive the conversation.
    void PlayConversation(const ConversationData& data, platform::Callback<bool> onEnd = {});
    bool IsPlaying() const { return currentData != nullptr; }

    void OnClickOnScreen();

    // For the panels: the player has read the line; the panel is free for the next; the last one has gone.
    void visionReadyForEnd();
    void EndVisionDialogue();
    void FinalVisionFinished();
    void EndTalk();

    platform::Event<const std::vector<std::string>&> OnStartConversationEvent;  // with the speakers' names
    platform::Event<> OnEndConversationEvent;

private:
    int Priority() const override { return kStoryServicePriority; }
    void OnCreate() override;
    void Update() override;

    void MakeAvatars();
    const ConversationData::Dialogue* CurrentLine() const;
    void playConversationList();
    void ShowLine(const ConversationData::Dialogue& line);

    platform::Ref<platform::Node> root;
    platform::Ref<ConversationVision> RightVision;
    platform::Ref<ConversationVision> LeftVision;
    platform::Ref<platform::AudioSource> startSoundSource;

    // Characters to a line. Narrow screens use the last two in every language.
    int PersianTextLineSize = 40;
    int PersianTextLineSizeWithoutAvatar = 40;
    int EnglishTextLineSize = 40;
    int EnglishTextLineSizeWithoutAvatar = 40;
    int EnglishTextLineSize_iPad = 40;
    int EnglishTextLineSizeWithoutAvatar_iPad = 40;

    const ConversationData* currentData = nullptr;
    platform::Callback<bool> onEndConversation;
    size_t conversationCounter = 0;
    std::vector<platform::Ref<ConversationAvatar>> currentAvatars;
    platform::Ref<ConversationVision> currentVision;
    int lastAvatarUsedIndex = -1;
};

}  // namespace zarvo
