/*
 * Runs story steps that happen once, each started by an action that content calls. The longest is
 * a chain of callbacks: OnEndPurchase plays a film, Talk a conversation, and MoveOn advances the
 * story. The others set an unlock, add an event after a film, or close an episode.
 */
#include "storyscene/episodes/episode_scripts.h"

#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "storyscene/conversation/conversation_system.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/episodes/tovik_data.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/video/video_player_system.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

constexpr float kBreathSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(Story_E01C10);
REGISTER_COMPONENT(Story_E01C14);
REGISTER_COMPONENT(Story_E01C15);
REGISTER_COMPONENT(Story_E02C13);
REGISTER_COMPONENT(Story_E03_C12);
REGISTER_COMPONENT(Story_E03_End);

void Story_E01C10::Describe(platform::Schema& schema) {
    schema.Field("Clip", Clip);
    schema.Field("Con", Con);
    schema.Field("EndEvent", EndEvent);
    schema.Action("OnEndPurchase", [this] { OnEndPurchase(); });
}

void Story_E01C10::OnEndPurchase() {
    VideoPlayerSystem::Instance->PlayVideo(Clip, false,
                                           {this, [this] { Invoke(kBreathSeconds, &Story_E01C10::Talk); }});
}

void Story_E01C10::Talk() {
    ConversationSystem::Instance->PlayConversation(
        *Con, {this, [this](bool) { Invoke(kBreathSeconds, &Story_E01C10::MoveOn); }});
}

void Story_E01C10::MoveOn() {
    Story_GamePlay& scene = *Story_GamePlay::Instance;
    scene.FreezeCharacter();
    // The end event goes in before ReachCheckPoint, because StoryData files a live name under the
    // current check point, and the next call changes that. Passing false there keeps the registry
    // as it is, with no replay.
    EventManager::Instance->AddEvent(EndEvent, false);
    StoryData::Instance->ReachCheckPoint(false);
    // The freeze above is lifted by this callback, so the character stays still until the refresh
    // calls it.
    scene.RefreshEnvBehindBlackPage({&scene, &Story_GamePlay::UnFreeze});
}

void Story_E01C14::Describe(platform::Schema& schema) {
    schema.Action("OnEnd", [this] { OnEnd(); });
}

void Story_E01C14::OnEnd() {
    StoryData::SetSfandBoxPurchased(true);
}

void Story_E03_C12::Describe(platform::Schema& schema) {
    schema.Field("Clip", Clip);
    schema.Field("EndEvent", EndEvent);
    schema.Action("OnEnter", [this] { OnEnter(); });
}

void Story_E03_C12::OnEnter() {
    VideoPlayerSystem::Instance->PlayVideo(
        Clip, false, {this, [this] { EventManager::Instance->AddEventIfNew(EndEvent); }});
}

void EpisodeEnding::Describe(platform::Schema& schema) {
    schema.Field("message", message);
    schema.Action("OnEnd", [this] { OnEnd(); });
}

void EpisodeEnding::OnEnd() {
    // The number comes from the subclass (0, 1 or 2) and must match the order of TovikData's list;
    // at() throws when the list is too short. The mark is set before the message opens, so it
    // doesn't depend on an answer.
    TovikData::Instance->Episodes.at(episode).SetIsDone(true);
    CommonUI::Instance->messageBox->Show(message, &Story_GamePlay::LeaveForMainMenu);
}

}  // namespace zarvo
