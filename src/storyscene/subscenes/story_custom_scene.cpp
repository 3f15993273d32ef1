/*
 * Plays a visit to an interior as a chain of conversations. Init registers the scene and picks the
 * first due job, playCon steps through that job's conversations, and endConversation records the
 * outcome and ends the sub-scene. The steps share the job through doJob.
 */
#include "storyscene/subscenes/story_custom_scene.h"

#include <algorithm>

#include "storyscene/conversation/conversation_system.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

constexpr float kBetweenConversationsSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(Story_CustomScene);

void Story_CustomScene::Job::Describe(platform::Schema& schema) {
    schema.Field("StartEvent", StartEvent);
    schema.Field("EndEvent", EndEvent);
    schema.Field("DontCheckStartEvent", DontCheckStartEvent);
    schema.Field("Datas", Datas);
    schema.Field("RefreshEnv", RefreshEnv);
    schema.Field("ReachCheckPoint", ReachCheckPoint);
}

bool Story_CustomScene::Job::IsDue() const {
    const EventManager& registry = *EventManager::Instance;
    // A job is due from its StartEvent until its EndEvent: with only the first recorded it plays,
    // with both it is over.
    return (DontCheckStartEvent || registry.IsExistEvent(StartEvent)) && !registry.IsExistEvent(EndEvent);
}

void Story_CustomScene::Describe(platform::Schema& schema) {
    AdditiveBase::Describe(schema);
    schema.Field("AmbientType", AmbientType);
    schema.Field("Jobs", Jobs);
    schema.Action("doThisJob", [this](int index) { doThisJob(index); });
}

void Story_CustomScene::Init() {
    AdditiveBase::Init();
    // List order decides between several due jobs. If none is due, no conversation plays and the
    // scene stays until something else ends it.
    const auto due = std::ranges::find_if(Jobs, &Job::IsDue);
    if (due != Jobs.end()) doThisJob(static_cast<int>(due - Jobs.begin()));
    Story_GamePlay::Instance->Ambient->PlayOther(AmbientType);
}

void Story_CustomScene::doThisJob(int index) {
    doJob = &Jobs.at(index);
    playCon(0);
}

void Story_CustomScene::playCon(size_t index) {
    // With two conversations the indexes 0 and 1 play and 2 ends the job; an empty list ends it at
    // once.
    if (index >= doJob->Datas.size()) return endConversation();
    // The result is ignored, so a refused conversation is passed over and the chain goes on.
    const auto goOn = [this, index](bool) {
        Invoke(kBetweenConversationsSeconds, [this, index] { playCon(index + 1); });
    };
    ConversationSystem::Instance->PlayConversation(*doJob->Datas[index], {this, goOn});
}

void Story_CustomScene::endConversation() {
    // Once recorded, this event keeps the job from being due on the next visit.
    if (!doJob->EndEvent.empty()) EventManager::Instance->AddEvent(doJob->EndEvent, false);
    if (doJob->ReachCheckPoint) StoryData::Instance->ReachCheckPoint(false);
    EndAdditive();
}

void Story_CustomScene::EndAdditive() {
    // doJob is null if the scene ends before a job was picked.
    if (doJob && doJob->RefreshEnv) Story_GamePlay::Instance->RefreshEnv();
    AdditiveBase::EndAdditive();
}

}  // namespace zarvo
