/*
 * Runs the jobs of a story point in order. A tap or an entered trigger hands the point to the
 * scene through OnClick; DoYourJob then starts a job by its type, and the job's callbacks lead to
 * DoneJob, directly or through Succeed. DoneJob starts the next job or, after the last one,
 * applies that job's checkpoint and refresh flags and reports the end. Callbacks carry the job's
 * index, which must stay valid until they run, so Jobs should not be changed while a chain is
 * under way.
 */
#include "storyscene/points/interactive_point.h"

#include "platform/audio/mixer.h"
#include "platform/core/trigger_area.h"
#include "storyscene/ambience/story_npc.h"
#include "storyscene/conversation/conversation_system.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/events/event_triggers.h"
#include "storyscene/points/story_ip_manager.h"
#include "storyscene/walk/story_character_move.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

// The figure is optional in a job, so an unset one is skipped here and in TurnBack.
void TurnToCourier(const platform::Ref<Story_NPC>& figure) {
    if (figure) figure->LookAtPlayer(Story_GamePlay::Instance->MyCharacter->X());
}

void TurnBack(const platform::Ref<Story_NPC>& figure) {
    if (figure) figure->LookNormal();
}

template <class T>
T& GetOrAdd(platform::Node& node) {
    T* existing = node.Get<T>();
    return existing ? *existing : node.Add<T>();
}

}  // namespace

REGISTER_COMPONENT(InteractivePoint);

void BuyItem::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("Icon", Icon);
    schema.Field("FarsiName", FarsiName);
    schema.Field("CoinPrice", CoinPrice);
    schema.Field("SuccessConversation", SuccessConversation);
    schema.Field("FailConversation", FailConversation);
    schema.Field("Npc", Npc);
}

void InteractivePoint::Job::Describe(platform::Schema& schema) {
    schema.Field("Type", Type);
    schema.Field("EndTrigger", EndTrigger);
    schema.Field("SuccesfullEndEvent", SuccesfullEndEvent);
    schema.Field("RefreshEnvAfterEndTrigger", RefreshEnvAfterEndTrigger);
    schema.Field("ReachCheckPoint", ReachCheckPoint);
    schema.Field("Conversation", Conversation);
    schema.Field("Npc", Npc);
    schema.Field("Item", Item);
    schema.Field("AdditiveScene", AdditiveScene);
    schema.Field("BlackLoadingStartCustomText", BlackLoadingStartCustomText);
    schema.Field("BlackLoadingEndCustomText", BlackLoadingEndCustomText);
}

void InteractivePoint::Describe(platform::Schema& schema) {
    schema.Field("ZoneCollider", ZoneCollider);
    schema.Field("IsTrigger", IsTrigger);
    schema.Field("ForceToWalkNear", ForceToWalkNear);
    schema.Field("NearPos", NearPos);
    schema.Field("DontStopWhenEnterTrigger", DontStopWhenEnterTrigger);
    schema.Field("EnterSound", EnterSound);
    schema.Field("Jobs", Jobs);
    schema.Action("OnClick", [this] { OnClick(); });
}

void InteractivePoint::OnCreate() {
    // Points that are not triggers get no subscription and rely on their marker for the tap.
    if (IsTrigger && ZoneCollider)
        ZoneCollider->OnEnter.Subscribe(this, [this](platform::Node&) {
            // The visibility test covers the sound alone; OnClick follows in either case.
            if (GetNode().IsShownInTree()) platform::Mixer::Play(EnterSound);
            OnClick();
        });
}

void InteractivePoint::OnEnable() {
    // Triggers get no marker. The Instance test lets a point be enabled or disabled while there is
    // no marker manager.
    if (!IsTrigger && Story_IPManager::Instance) Story_IPManager::Instance->OnEnableIP(*this);
}

void InteractivePoint::OnDisable() {
    if (!IsTrigger && Story_IPManager::Instance) Story_IPManager::Instance->OnDisableIP(*this);
}

void InteractivePoint::OnClick() {
    Story_GamePlay::Instance->SetCurrentZone(*this, IsTrigger);
}

platform::Vector3 InteractivePoint::GetPos() const {
    return GetNode().Position();
}

// Limits x to the reach on either side of the point and leaves y and z alone. For a point at x 10
// with NearPos.x 1, 14 becomes 11 and 10.5 stays as it is. The absolute value keeps the clamp's
// bounds in order when NearPos.x is negative.
platform::Vector3 InteractivePoint::GetNearPos(platform::Vector3 position) const {
    const float reach = std::abs(NearPos.x);
    position.x = std::clamp(position.x, GetPos().x - reach, GetPos().x + reach);
    return position;
}

void InteractivePoint::DoYourJob(int index) {
    // An index outside Jobs throws here, so a point needs at least one job before it is started.
    switch (Jobs.at(index).Type) {
        case JobType::Conversation: return Talk(index);
        case JobType::GoMarketGamePlay: return AskToGoToShop(index);
        case JobType::Buy: return Offer(index);
        case JobType::Custom: return Succeed(index);
        case JobType::ShowAdditive: return ShowSubScene(index);
    }
}

void InteractivePoint::Talk(int index) {
    const auto talked = [this, index](bool wasPlayed) {
        TurnBack(Jobs[index].Npc);
        // A conversation that was not played still counts as complete, but its end event and calls
        // are left out.
        wasPlayed ? Succeed(index) : DoneJob(index, true);
    };
    TurnToCourier(Jobs[index].Npc);
    ConversationSystem::Instance->PlayConversation(*Jobs[index].Conversation, {this, talked});
}

void InteractivePoint::AskToGoToShop(int index) {
    Story_GamePlay& scene = *Story_GamePlay::Instance;
    // Answering no also completes the job, so its checkpoint and refresh flags still apply if it
    // is the last; Succeed's event and calls are skipped.
    scene.AskMessage(scene.goToShopQuestion, "",
                     {this, [this, index](bool yes) { yes ? Succeed(index) : DoneJob(index, true); }});
}

void InteractivePoint::Offer(int index) {
    // An item that is already owed goes straight to Bought, without the shop page and a second
    // payment.
    if (StoryData::Instance->IsOwed(Jobs[index].EndTrigger)) return Bought(index);
    Story_GamePlay::Instance->ShowShop(
        Jobs[index].Item, {this, [this, index](bool isPaid) { isPaid ? Bought(index) : Declined(index); }});
}

void InteractivePoint::Bought(int index) {
    // The receipt is stored under the end trigger, the same key that Offer passes to IsOwed, and
    // before the conversation that may delay the end event.
    StoryData::Instance->KeepReceipt(Jobs[index].EndTrigger);
    const BuyItem& item = Jobs[index].Item;
    if (!item.SuccessConversation) return Succeed(index);
    ConversationSystem::Instance->PlayConversation(*item.SuccessConversation,
                                                   {this, [this, index](bool) { Succeed(index); }});
}

void InteractivePoint::Declined(int index) {
    const BuyItem& item = Jobs[index].Item;
    // Declining reports an incomplete job, so as the last job it reaches no checkpoint and
    // refreshes nothing.
    if (!item.FailConversation) return DoneJob(index, false);
    const auto talked = [this, index](bool) {
        TurnBack(Jobs[index].Item.Npc);
        DoneJob(index, false);
    };
    TurnToCourier(item.Npc);
    ConversationSystem::Instance->PlayConversation(*item.FailConversation, {this, talked});
}

// The sub-scene fires its own end event.
void InteractivePoint::ShowSubScene(int index) {
    const Job& job = Jobs[index];
    Story_GamePlay::Instance->PlayAdditive(job.AdditiveScene, job.BlackLoadingStartCustomText,
                                           job.BlackLoadingEndCustomText,
                                           {this, [this, index] { DoneJob(index, true); }});
}

// Adds the end event before running the job's calls, so those calls can already find it. An empty
// trigger adds no event, but the calls still run.
void InteractivePoint::Succeed(int index) {
    const Job& job = Jobs[index];
    if (!job.EndTrigger.empty()) EventManager::Instance->AddEvent(job.EndTrigger, false);
    job.SuccesfullEndEvent();
    DoneJob(index, true);
}

// A failed job does not stop the chain; only the outcome of the last one counts.
void InteractivePoint::DoneJob(int index, bool missionComplete) {
    // With a Buy followed by a Conversation, a declined purchase still starts the conversation,
    // and the flags on the Buy are not looked at.
    if (index + 1 < std::ssize(Jobs)) return DoYourJob(index + 1);

    const Job& job = Jobs.at(index);
    // The checkpoint is reached before the environment refresh is requested, so the refresh works
    // from the new story state.
    if (missionComplete && job.ReachCheckPoint) StoryData::Instance->ReachCheckPoint(false);
    if (missionComplete && job.RefreshEnvAfterEndTrigger) {
        // Finish is handed over as the callback here, so the point is not reported as done until
        // the refresh calls it.
        Story_GamePlay::Instance->RefreshEnvBehindBlackPage({this, &InteractivePoint::Finish});
    } else {
        Finish();
    }
}

void InteractivePoint::Finish() {
    // The scene is told first, so listeners to OnEnd run after ActiveZoneJobIsDone has returned.
    Story_GamePlay::Instance->ActiveZoneJobIsDone(*this);
    OnEnd.Raise();
}

// An item named "Helmet" gives "Buy_Helmet", and a conversation record named "Intro" gives
// "Intro_End". Other job types, and conversation jobs without a record, keep the trigger they
// have.
void InteractivePoint::addNameToEvent() {
    for (Job& job : Jobs) {
        if (job.Type == JobType::Buy) job.EndTrigger = "Buy_" + job.Item.Name;
        if (job.Type == JobType::Conversation && job.Conversation)
            job.EndTrigger = job.Conversation.Name() + "_End";
    }
}

// Reads the first job's trigger as it is now, so addNameToEvent has to run earlier if the name is
// to be derived. The assignment replaces the trigger's whole Events list with this one entry.
void InteractivePoint::addActiveEvent() {
    EventTrigger::EventClass entry;
    entry.Name = Jobs.at(0).EndTrigger;
    entry.EvenInUpdate = true;
    entry.Objects = {&GetNode()};
    GetOrAdd<EventTrigger>(GetNode()).Events = {entry};
}

// Fills in just the end of the range and leaves the start at its default. A component that is
// already there has its Event overwritten.
void InteractivePoint::addActiveEventBetween() {
    EventTriggerBetween::EventClass entry;
    entry.EndName = Jobs.at(0).EndTrigger;
    entry.Objects = {&GetNode()};
    entry.GoActive = true;
    GetOrAdd<EventTriggerBetween>(GetNode()).Event = entry;
}

}  // namespace zarvo
