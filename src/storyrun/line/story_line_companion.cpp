// Who rides along with the courier at the player's place in the story, and for how far.

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "shell/players/player_data.h"
#include "storyrun/line/story_line.h"

namespace zarvo {
namespace {

// Keeps a passenger on the bike until the trigger that ends the ride has fired.
constexpr int kRideMarginMeters = 5;

// Holds the goal's progress at which this passenger got on. Only the name is in the key, so taking
// him on again overwrites it.
std::string TakeOnKey(const std::string& passengerName) {
    return passengerName + "_takeonpercent";
}

int WithMargin(float meters) {
    return static_cast<int>(std::nearbyint(meters)) + kRideMarginMeters;
}

}  // namespace

// Asking also records who rides: GameDone adds a round's metres to companionDistance only while
// companionName is set. The name is replaced after the search, which still compares the old one
// with the new passenger.
platform::Template StoryLine::GetCurrentCompanion(int& totalMeters, int& remainingMeters) {
    const CompanionRide ride = FindCompanionRide();
    companionName = ride.passenger.Name();
    totalMeters = ride.totalMeters;
    remainingMeters = ride.remainingMeters;
    return ride.passenger;
}

void StoryLine::CompanionAdded(const std::string& name) const {
    PlayerData::SetFloat(TakeOnKey(name), nodeProgress);
}

// The starting passenger, and in a goal of metres one whose action gives no length, stays until
// the next AddCompanion action or the story's end. Any other ride lasts for the action's own
// metres.
StoryLine::CompanionRide StoryLine::FindCompanionRide() {
    const auto takeOn = GetMostRecentActionOfType(StoryTriggerActionType::AddCompanion);
    const platform::Template& passenger = takeOn ? takeOn->action->actionTemplate : startingCompanion;
    // An action with an empty template ends here too, and so leaves the bike without a passenger.
    if (!passenger) return {};

    const bool isDistanceGoal = CurrentStoryPart().type == StoryPartType::Distance;
    if (!takeOn || (isDistanceGoal && takeOn->action->meters <= 0))
        return FindTakeOffPlaceFor(passenger, takeOn);

    // Other goals have no metres to reckon from, so the sum kept by GameDone is used; it starts
    // again from 0 when the passenger changes.
    if (!isDistanceGoal && passenger.Name() != companionName) companionDistance = 0;
    const std::optional<float> ridden = isDistanceGoal ? MetersRiddenSince(*takeOn) : companionDistance;
    const int meters = takeOn->action->meters;
    if (!ridden || *ridden >= static_cast<float>(meters)) return {};
    // What is left is cut to whole metres, so that a part-ridden metre no longer counts.
    return {passenger, meters, static_cast<int>(static_cast<float>(meters) - *ridden)};
}

// Nothing when a goal on the way does not count metres.
std::optional<float> StoryLine::MetersRiddenSince(const PlacedAction& takeOn) const {
    // The current goal needs no check here, since the caller asks only when that one counts
    // metres.
    for (int node = takeOn.node; node < nodeIndex; ++node) {
        if (story[node].type != StoryPartType::Distance) return {};
    }
    // A trigger that waits for a crash counts from the progress stored by CompanionAdded, or from
    // the goal's start if none is stored.
    const float start =
        takeOn.trigger->type == StoryTriggerType::WaitUntilCrash
            ? platform::Clamp01(PlayerData::GetFloat(TakeOnKey(takeOn.action->actionTemplate.Name()), 0))
            : takeOn.trigger->percent;
    return MetersBetween(takeOn.node, start, nodeIndex, ReachedProgress());
}

StoryLine::CompanionRide StoryLine::FindTakeOffPlaceFor(const platform::Template& passenger,
                                                        const std::optional<PlacedAction>& takeOn) const {
    const float start = takeOn ? takeOn->trigger->percent : 0;
    if (takeOn) platform::Log("1-companion take on percent={}", start);
    platform::Log("2-companion take on percent={}", start);

    // With no later action the end node lies one past the last goal, so MetersBetween counts every
    // remaining goal of metres whole.
    const auto next = GetNextActionOfType(StoryTriggerActionType::AddCompanion);
    const int endNode = next ? next->node : static_cast<int>(story.size());
    const float end = next ? next->trigger->percent : 1;
    return {passenger, WithMargin(MetersBetween(takeOn ? takeOn->node : 0, start, endNode, end)),
            WithMargin(MetersBetween(nodeIndex, ReachedProgress(), endNode, end))};
}

// From 0.5 of a 1000 m goal to 0.25 of a following 2000 m goal makes 500 + 500 = 1000 m. Goals of
// other types add nothing.
float StoryLine::MetersBetween(int fromNode, float fromProgress, int toNode, float toProgress) const {
    float meters = 0;
    for (int node = fromNode; node <= std::min(toNode, static_cast<int>(story.size()) - 1); ++node) {
        if (story[node].type != StoryPartType::Distance) continue;
        const float share = (node == toNode ? toProgress : 1) - (node == fromNode ? fromProgress : 0);
        meters += share * static_cast<float>(story[node].amount);
    }
    return meters;
}

}  // namespace zarvo
