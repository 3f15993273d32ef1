/*
 * Runs a conversation as a relay between this component and the panel that shows the current line.
 * A tap reaches the panel, which calls visionReadyForEnd once the line is read; the counter moves
 * on, and GoForEnd tells the panel to stay or to leave. The panel answers with EndVisionDialogue,
 * which shows the next line, or with FinalVisionFinished after the last. currentData marks a
 * conversation as playing, and conversationCounter indexes its lines throughout.
 */
#include "storyscene/conversation/conversation_system.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/input/input.h"
#include "storyscene/conversation/conversation_avatar.h"
#include "storyscene/conversation/conversation_vision.h"
#include "storyscene/debug_build.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(ConversationSystem);

void ConversationSystem::Describe(platform::Schema& schema) {
    schema.Field("root", root);
    schema.Field("RightVision", RightVision);
    schema.Field("LeftVision", LeftVision);
    schema.Field("startSoundSource", startSoundSource);
    schema.Field("PersianTextLineSize", PersianTextLineSize);
    schema.Field("PersianTextLineSizeWithoutAvatar", PersianTextLineSizeWithoutAvatar);
    schema.Field("EnglishTextLineSize", EnglishTextLineSize);
    schema.Field("EnglishTextLineSizeWithoutAvatar", EnglishTextLineSizeWithoutAvatar);
    schema.Field("EnglishTextLineSize_iPad", EnglishTextLineSize_iPad);
    schema.Field("EnglishTextLineSizeWithoutAvatar_iPad", EnglishTextLineSizeWithoutAvatar_iPad);
    schema.Action("visionReadyForEnd", [this] { visionReadyForEnd(); });
}

void ConversationSystem::OnCreate() {
    Instance = this;
    root->Hide();
}

void ConversationSystem::Update() {
    if (platform::Input::PointerDown()) OnClickOnScreen();
    if (kIsDebugBuild && platform::Input::KeyDown(platform::Key::Z)) FinalVisionFinished();
}

void ConversationSystem::PlayConversation(const ConversationData& data, platform::Callback<bool> onEnd) {
    // Refusing before any field is written leaves the running conversation and its callback as
    // they were.
    if (IsPlaying()) return onEnd(false);
    currentData = &data;
    onEndConversation = std::move(onEnd);
    conversationCounter = 0;
    MakeAvatars();
    if (Story_GamePlay::Instance) Story_GamePlay::Instance->FreezeCharacter();

    // FinalVisionFinished can end a conversation with a panel still up. Hidden here, the panel
    // plays its opening animation again for the first line.
    RightVision->Deactive();
    LeftVision->Deactive();
    root->Show();

    if (!data.IsStartWithCustomSound) return playConversationList();
    startSoundSource->Play(data.StartSound);
    Invoke(data.StartSound.Length(), &ConversationSystem::playConversationList);
}

// Avatars are created hidden and in the record's order, because a line's AvatarIndex is a position
// in currentAvatars.
void ConversationSystem::MakeAvatars() {
    std::vector<std::string> names;
    for (const platform::Template& avatarTemplate : currentData->Avatars) {
        auto& avatar = avatarTemplate.Instantiate<ConversationAvatar>(root.Get());
        avatar.Deactive();
        currentAvatars.push_back(&avatar);
        names.push_back(avatar.CharacterName);
    }
    OnStartConversationEvent.Raise(names);
}

const ConversationData::Dialogue* ConversationSystem::CurrentLine() const {
    const bool hasLine = currentData && conversationCounter < currentData->Dialogues.size();
    return hasLine ? &currentData->Dialogues[conversationCounter] : nullptr;
}

void ConversationSystem::playConversationList() {
    const ConversationData::Dialogue* line = CurrentLine();
    if (!line) return EndTalk();
    if (!currentVision) return ShowLine(*line);
    // The panel stays only for the same avatar index on the same side; otherwise it hides first,
    // and the next line waits for its animation.
    const bool keepsPanel =
        line->AvatarIndex == lastAvatarUsedIndex && line->Vision == currentVision->MyVision;
    currentVision->GoForEnd(!keepsPanel, false);
}

void ConversationSystem::ShowLine(const ConversationData::Dialogue& line) {
    lastAvatarUsedIndex = line.AvatarIndex;
    const platform::Ref<ConversationAvatar> avatar =
        line.WithoutAvatar ? nullptr : currentAvatars.at(line.AvatarIndex);
    const platform::Color color = !avatar || line.isCustomColor ? line.TextColor : avatar->TextColor;

    const LanguageHandler& language = *LanguageHandler::Instance;
    const bool isPersian = language.CurrentLanguage == LanguageHandler::Language::Persian;
    const ConversationVision::LineLengths lengths{
        isPersian ? PersianTextLineSize : EnglishTextLineSize,
        isPersian ? PersianTextLineSizeWithoutAvatar : EnglishTextLineSizeWithoutAvatar,
        EnglishTextLineSize_iPad, EnglishTextLineSizeWithoutAvatar_iPad};

    currentVision = line.Vision == VisionAlign::Left ? LeftVision : RightVision;
    currentVision->Active(avatar, line.IsAudible ? line.voice : platform::AudioClip(),
                          language.GetTranslatedText(line.DialogueID), line.FaceModeAnim, color, lengths);
}

// Until the first line is shown currentVision is null, so taps during the start sound do nothing.
void ConversationSystem::OnClickOnScreen() {
    if (currentVision) currentVision->PlayerTouched();
}

// The counter moves before the panel leaves, so CurrentLine already gives the next line when
// EndVisionDialogue comes.
void ConversationSystem::visionReadyForEnd() {
    ++conversationCounter;
    playConversationList();
}

void ConversationSystem::EndVisionDialogue() {
    const ConversationData::Dialogue* line = CurrentLine();
    line ? ShowLine(*line) : EndTalk();
}

// A conversation without lines never gets a panel and ends here at once, still reporting true.
void ConversationSystem::EndTalk() {
    if (currentVision && currentVision->GetNode().IsShown()) {
        currentVision->GoForEnd(true, true);
    } else {
        FinalVisionFinished();
    }
}

void ConversationSystem::FinalVisionFinished() {
    if (!IsPlaying()) return;
    // Ending during the start sound would leave playConversationList pending, and it could then
    // run into a conversation started by the callback.
    CancelInvokes();
    for (const platform::Ref<ConversationAvatar>& avatar : std::exchange(currentAvatars, {}))
        avatar->Destroy();
    root->Hide();
    currentData = nullptr;
    currentVision = nullptr;

    // currentData is already null here, so the callback may call PlayConversation; emptying
    // onEndConversation before the call keeps the new callback from being overwritten.
    std::exchange(onEndConversation, nullptr)(true);
    OnEndConversationEvent.Raise();
    if (Story_GamePlay::Instance) Story_GamePlay::Instance->UnFreeze();
}

}  // namespace zarvo
