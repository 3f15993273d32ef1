// How the facts of a run advance the active quests.

#include <algorithm>

#include "economy/quests/quest_manager.h"
#include "economy/quests/quest_settings.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

using Type = QuestType;
using enum MatchingOperators;

// Purchases count in hundreds, so a target of 100 takes one purchase and a target of 300 takes
// three.
constexpr float kProgressPerPurchase = 100;

// Parameter 0 is the target, so the obstacle kind is looked up in parameter 1.
ParameterCondition ObstacleIs(int obstacleIndex) {
    return {1, EqualTo, obstacleIndex};
}

}  // namespace

// Advances the unfinished active quests whose type is listed and whose parameters meet all the
// conditions. With no conditions the type alone decides.
void QuestManager::AddProgress(float amount, Types types,
                               std::initializer_list<ParameterCondition> conditions) {
    for (int slot = 0; slot < kSlots; ++slot) {
        Quest& quest = Slot(slot);
        const auto holds = [&quest](const ParameterCondition& condition) {
            return condition.HoldsFor(quest);
        };
        // Skipping finished quests also keeps OnQuestDone to one call per quest: at 95 of 100, an
        // amount of 10 gives 105 and raises it, and the next call passes the quest by.
        if (quest.Finished() || std::ranges::count(types, quest.type) == 0 ||
            !std::ranges::all_of(conditions, holds))
            continue;
        quest.ProgressHappened(amount);
        if (quest.Finished()) OnQuestDone.Raise(quest);
    }
}

// Takes unfinished quests of these types back to zero. A finished one keeps its progress, since it
// still has to be paid.
void QuestManager::ClearProgress(Types types) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!Item(slot).Finished() && std::ranges::count(types, Item(slot).type) > 0) Slot(slot).Reset();
    }
}

void QuestManager::GameStarted() {
    AddProgress(1, {Type::PlayGames});
}

void QuestManager::GameFinished() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // One-round quests do not carry progress into the next round, unless they are finished and
        // waiting for their pay.
        if (!Item(slot).Finished() && settings->Of(Item(slot).type).isOneGameRoundQuest) Slot(slot).Reset();
    }
    Save();
}

bool QuestManager::RoundEnd::HasFinishedQuest() const {
    return std::ranges::count(finished, true) > 0;
}

QuestManager::RoundEnd QuestManager::PayFinishedQuests() {
    User& player = *User::CurrentUser;
    // Experience and level are read before EarnXp below can change them.
    RoundEnd round{.xpBefore = player.Xp(), .levelBefore = player.Level()};
    int xp = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        // A copy, because the quest in the slot is reset or replaced further down.
        round.quests[slot] = Item(slot);
        round.finished[slot] = Item(slot).Finished();
        if (round.finished[slot]) xp += Item(slot).xp;
    }
    // With nothing to pay, the round is returned before any reset, draw or save.
    if (!round.HasFinishedQuest()) return round;
    player.EarnXp(xp);
    GameFinished();
    MakeNewQuests();
    return round;
}

// The quests that forbid something gain distance here like the plain ones; Brake, Wheelie and Horn
// take it away from them again.
void QuestManager::DistanceCovered(float deltaDistance) {
    AddProgress(deltaDistance, {Type::CoverDistance, Type::CoverDistanceOneGame,
                                Type::CoverDistanceWithoutAnything, Type::CoverDistanceWithoutBrake,
                                Type::CoverDistanceWithoutWheelie, Type::CoverDistanceWithoutHorn});
}

void QuestManager::Brake(float deltaDistance) {
    AddProgress(deltaDistance, {Type::Brake, Type::BrakeOneGame});
    ClearProgress({Type::CoverDistanceWithoutBrake, Type::CoverDistanceWithoutAnything});
}

void QuestManager::Wheelie(float deltaDistance, bool inSideWalk) {
    AddProgress(deltaDistance, {Type::Wheelie, Type::WheelieOneGame});
    // A wheelie on the sidewalk counts for both families, since this comes on top of the plain
    // wheelie progress.
    if (inSideWalk) AddProgress(deltaDistance, {Type::WheelieInSideWalk, Type::WheelieInSideWalkOneGame});
    ClearProgress({Type::CoverDistanceWithoutWheelie, Type::CoverDistanceWithoutAnything});
}

void QuestManager::Horn(bool isNearJustMarriedCar) {
    AddProgress(1, {Type::Horn, Type::HornOneGame});
    ClearProgress({Type::CoverDistanceWithoutHorn, Type::CoverDistanceWithoutAnything});
    if (isNearJustMarriedCar) AddProgress(1, {Type::HornNearJustMarried, Type::HornNearJustMarriedOneGame});
}

void QuestManager::EarnedMoney(int coins) {
    AddProgress(static_cast<float>(coins), {Type::MakeMoney, Type::MakeMoneyOneGame});
}

// One call is one near miss, but each entry in the list counts for its obstacle: two entries of
// obstacle 3 add 1 to NearMiss and 2 to a NearMissObstacle quest for 3.
void QuestManager::NearMiss(const std::vector<int>& obstacleIndexes) {
    AddProgress(1, {Type::NearMiss, Type::NearMissOneGame});
    for (const int obstacle : obstacleIndexes) {
        AddProgress(1, {Type::NearMissObstacle, Type::NearMissObstacleOneGame}, {ObstacleIs(obstacle)});
    }
}

void QuestManager::Crash(int distanceCovered, const std::vector<int>& obstacleIndexes) {
    AddProgress(1, {Type::Crash});
    // Both ends are included: with parameters 5, 100 and 300, a crash at 100, 200 or 300 counts,
    // and one at 301 does not.
    AddProgress(1, {Type::CrashBetween},
                {{1, LessThanOrEqualTo, distanceCovered}, {2, MoreThanOrEqualTo, distanceCovered}});
    for (const int obstacle : obstacleIndexes) {
        AddProgress(1, {Type::CrashObstacle}, {ObstacleIs(obstacle)});
        // Here parameter 2 is the least distance: with 400, a crash into the right obstacle counts
        // from 400 on.
        AddProgress(1, {Type::CrashObstacleAfter},
                    {ObstacleIs(obstacle), {2, LessThanOrEqualTo, distanceCovered}});
    }
}

void QuestManager::TakePassengersToDestination() {
    AddProgress(1, {Type::TakePassengersToDestination, Type::TakePassengersToDestinationOneGame});
}

void QuestManager::AvoidAmbulance() {
    AddProgress(1, {Type::AvoidAmbulance});
}

void QuestManager::BuySomethingFromStore() {
    AddProgress(kProgressPerPurchase, {Type::BuySomething});
}

}  // namespace zarvo
