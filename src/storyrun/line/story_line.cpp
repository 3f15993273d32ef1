#include "storyrun/line/story_line.h"

#include <algorithm>
#include <cmath>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "ride/runs/gameplay.h"
#include "shell/game_session.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "storyrun/line/to_go_text.h"

namespace zarvo {
namespace {

// Far beyond the end of any story, and well within an int.
constexpr float kFarthestPlace = 1'000'000;

}  // namespace

REGISTER_COMPONENT(StoryLine);

void StoryLine::Describe(platform::Schema& schema) {
    schema.Field("tag", tag);
    schema.Field("startingEnvironment", startingEnvironment);
    schema.Field("startingGameplay", startingGameplay);
    schema.Field("startingCompanion", startingCompanion);
    schema.Field("startingDialog", startingDialog);
    schema.Field("freePlayEnvironment", FreePlayEnvironment);
    schema.Field("story", story);
}

void StoryLine::Start() {
    if (User::CurrentUser) Load();
    User::OnLoad().Subscribe(this, [this](const std::string&) { Load(); });
}

void StoryLine::SetNodeIndex(int value) {
    nodeIndex = value;
    Save();
}

void StoryLine::SetNodeProgress(float value) {
    nodeProgress = value;
    Save();
}

void StoryLine::Save() const {
    // A goal that is all but done must not round up to the next one.
    const auto node = static_cast<float>(nodeIndex);
    PlayerData::SetFloat(StoredKey(), std::min(node + nodeProgress, std::nextafter(node + 1, node)));
}

void StoryLine::Load() {
    const float place = std::clamp(PlayerData::GetFloat(StoredKey(), 0), 0.0f, kFarthestPlace);
    nodeIndex = static_cast<int>(place);
    nodeProgress = place - static_cast<float>(nodeIndex);
    isEndReached = !IsEnded() && PlayerData::GetInt(EndReachedKey(), -1) == nodeIndex;
    isRoundAtEnd = false;

    // These belong to the place, perhaps another player's, that is being left.
    currentTrigger = nullptr;
    amount = 0;
    companionName.clear();
}

void StoryLine::SetAndSave(int node, float progress) {
    PlayerData::SetFloat(User::LastUser(), StoredKey(), static_cast<float>(node) + progress);
    Load();
}

std::string StoryLine::GetToGoText() const {
    const StoryPart& part = CurrentStoryPart();
    if (!part.MustShowToGoText()) return {};
    const auto whole = static_cast<float>(part.amount);
    const float left = std::nearbyint(whole - whole * ReachedProgress()) - std::nearbyint(amount);
    return ToGoText(part.type, std::max(0, static_cast<int>(left)));
}

void StoryLine::NewGameStarted() {
    amount = 0;
    canEndRun = true;
    isRoundAtEnd = false;
}

float StoryLine::ValueOf(const Facts& facts) const {
    const StoryPart& part = CurrentStoryPart();
    switch (part.type) {
        case StoryPartType::Distance: return facts.distance;
        case StoryPartType::DoQuests: return static_cast<float>(facts.quests);
        case StoryPartType::PlayForTime: return facts.time;
        case StoryPartType::Rounds: return static_cast<float>(facts.rounds);
        case StoryPartType::HaveItem:
            return part.ItemsToBuy().empty() && part.ItemsToUse().empty() ? static_cast<float>(part.amount)
                                                                          : 0;
    }
    platform::Log("didnt do anything for {}", static_cast<int>(part.type));
    return 0;
}

void StoryLine::ProgressHappened(const Facts& facts) {
    const float value = ValueOf(facts);
    // At the goal's end there is nothing left to gather, and whatever the round counts finds its stop.
    if (value <= 0 && !isEndReached) return;
    amount += std::max(value, 0.0f);
    const StoryPart& part = CurrentStoryPart();
    const float reached = isEndReached ? 1 : part.Advanced(nodeProgress, amount);
    // Rounds count only once they are committed, and owned items are kept anyway (and count only while worn):
    // only a goal of metres, quests or time can be reached in a round and lost with it.
    const bool isGathered = part.type != StoryPartType::Rounds && part.type != StoryPartType::HaveItem;
    if (reached >= 1 && isGathered && !IsEnded()) ReachEnd();
    currentTrigger = part.TriggerBetween(nodeProgress, reached);
    if (currentTrigger) CarryOut(*currentTrigger);
}

// The goal's end is kept at once: its stop may take a while, and the round is committed only after it.
void StoryLine::ReachEnd() {
    isRoundAtEnd = true;
    if (!std::exchange(isEndReached, true)) PlayerData::SetInt(EndReachedKey(), nodeIndex);
}

void StoryLine::CarryOut(const StoryTrigger& trigger) {
    if (trigger.type == StoryTriggerType::WaitUntilCrash) return;

    // Every later fact finds the same trigger again, but a run ends only once.
    if (!std::exchange(canEndRun, false) || !Gameplay::Instance) return;
    switch (trigger.type) {
        case StoryTriggerType::StopTheHero: return Gameplay::Instance->StopTheHero();
        case StoryTriggerType::StopTheCameraAndLetHeroExit:
            return Gameplay::Instance->StopTheCameraAndLetHeroExit();
        default:
            platform::Log("The trigger of type {} is up and you didn't do anything about it",
                          static_cast<int>(trigger.type));
    }
}

void StoryLine::GameDone(const GameSession& session) {
    canEndRun = false;
    if (!companionName.empty()) companionDistance += session.Distance();

    // A round that has been at the goal's end finishes it, though after a restart it began there.
    const float value = ValueOf({session.Distance(), session.Quests(), session.Time(), 1});
    if (value <= 0 && !isRoundAtEnd) return;
    nodeProgress = isRoundAtEnd ? 1 : CurrentStoryPart().Advanced(nodeProgress, value);
    if (nodeProgress >= 1) {
        ++nodeIndex;
        nodeProgress = 0;
        amount = 0;  // the next goal may count in another unit
        currentTrigger = nullptr;
        isEndReached = isRoundAtEnd = false;
        PlayerData::DeleteKey(EndReachedKey());
    }
    Save();
}

std::optional<StoryLine::PlacedAction> StoryLine::GetMostRecentActionOfType(
    StoryTriggerActionType type) const {
    if (IsEnded()) return {};
    for (int node = nodeIndex; node >= 0; --node) {
        const float passed = node == nodeIndex ? nodeProgress : 1;
        const std::vector<StoryTrigger>& triggers = story[node].triggers;
        for (auto trigger = triggers.rbegin(); trigger != triggers.rend(); ++trigger) {
            const StoryTriggerAction* action = trigger->GetActionsOfType(type);
            if (action && trigger->percent <= passed) return PlacedAction{action, &*trigger, node};
        }
    }
    return {};
}

std::optional<StoryLine::PlacedAction> StoryLine::GetNextActionOfType(StoryTriggerActionType type) const {
    for (int node = nodeIndex; node < static_cast<int>(story.size()); ++node) {
        for (const StoryTrigger& trigger : story[node].triggers) {
            const StoryTriggerAction* action = trigger.GetActionsOfType(type);
            const bool isAhead = node > nodeIndex || trigger.percent > nodeProgress;
            if (action && isAhead) return PlacedAction{action, &trigger, node};
        }
    }
    return {};
}

void StoryLine::LoadNextRun() const {
    Scene::LoadGameplay(GetCurrentEnvironment(), GetCurrentGameplayType());
}

std::string StoryLine::OwedFilm() const {
    // A damaged setting must not name a scene to load: only this story's own films are owed.
    const std::string film = PlayerData::GetString(OwedFilmKey(), "");
    for (const StoryPart& part : story) {
        for (const StoryTrigger& trigger : part.triggers) {
            const auto isThatFilm = [&](const StoryTriggerAction& action) {
                return action.type == StoryTriggerActionType::Movie && action.movie == film;
            };
            if (std::ranges::any_of(trigger.actions, isThatFilm)) return film;
        }
    }
    return {};
}

void StoryLine::OweFilm(const std::string& film) const {
    PlayerData::SetString(OwedFilmKey(), film);
}

void StoryLine::FilmSeen() const {
    PlayerData::DeleteKey(OwedFilmKey());
}

Environments StoryLine::GetCurrentEnvironment() const {
    float distance = 0;
    return IsEnded() ? FreePlayEnvironment : GetCurrentEnvironment(distance);
}

Environments StoryLine::GetCurrentEnvironment(float& distance) const {
    distance = 0;
    const auto change = GetMostRecentActionOfType(StoryTriggerActionType::EnvironmentChange);
    return change ? change->action->environment : startingEnvironment;
}

Environments StoryLine::GetNextEnvironment() const {
    const auto change = GetNextActionOfType(StoryTriggerActionType::EnvironmentChange);
    return change ? change->action->environment : GetCurrentEnvironment();
}

GameplayTypes StoryLine::GetCurrentGameplayType() const {
    const auto change = GetMostRecentActionOfType(StoryTriggerActionType::GameplayChange);
    return change ? change->action->gameplay : startingGameplay;
}

bool StoryLine::GetNextEnvironmentInfo(std::string& cityName, float& distance) const {
    cityName.clear();
    distance = 0;
    const auto change = GetNextActionOfType(StoryTriggerActionType::EnvironmentChange);
    if (!change || change->node != nodeIndex) return false;

    const auto whole = static_cast<float>(CurrentStoryPart().amount);
    cityName = change->action->destinationName;
    distance = change->trigger->percent * whole - ReachedProgress() * whole;
    return true;
}

platform::Template StoryLine::GetCurrentStartDialog() const {
    const auto recent = GetMostRecentActionOfType(StoryTriggerActionType::StartDialogue);
    const platform::Template& lines =
        recent && recent->node == nodeIndex ? recent->action->actionTemplate : startingDialog;
    return lines && !User::CurrentUser->AlreadyHeardDialogue(lines.Name()) ? lines : platform::Template();
}

}  // namespace zarvo
