#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {
class Schema;
}

namespace zarvo {

// A type and its "OneGame" namesake are one family.
enum class QuestType {
    CoverDistance,
    CoverDistanceOneGame,
    CoverDistanceWithoutBrake,
    CoverDistanceWithoutWheelie,
    CoverDistanceWithoutHorn,
    CoverDistanceWithoutAnything,
    Wheelie,
    WheelieOneGame,
    WheelieInSideWalk,
    WheelieInSideWalkOneGame,
    TakePassengersToDestination,
    TakePassengersToDestinationOneGame,
    MakeMoney,
    MakeMoneyOneGame,
    Crash,
    CrashObstacle,
    CrashObstacleAfter,
    CrashBetween,
    NearMiss,
    NearMissOneGame,
    NearMissObstacle,
    NearMissObstacleOneGame,
    Horn,
    HornOneGame,
    HornNearJustMarried,
    HornNearJustMarriedOneGame,
    AvoidAmbulance,
    Brake,
    BrakeOneGame,
    PlayGames,
    BuySomething,
    LastItem,
};

// Something to achieve on the road, and how far the player has got with it.
struct Quest {
    void Describe(platform::Schema& schema);

    int Target() const { return param.empty() ? 0 : param[0]; }
    bool Finished() const { return progress >= static_cast<float>(Target()); }
    float ProgressPercent() const;
    float ProgressFloat() const;
    void SetProgressFloat(float value);
    int Progress() const { return static_cast<int>(progress); }

    void Reset() { progress = 0; }
    void ProgressHappened(float progressAmount) { progress += progressAmount; }
    void SetProgress(float value) { progress = value; }
    void Finish() { progress = static_cast<float>(Target()); }

    std::string GetDescriptionText() const;
    std::string GetToGoText() const;

    static bool IsThisQuestsFromAFamily(QuestType q1, QuestType q2);
    static bool IsThere(QuestType q1, QuestType q2, std::span<const QuestType> questTypes);

    QuestType type = QuestType::CoverDistance;
    // The target, then by type: an obstacle kind; a kind and the metres from which it counts; a range of
    // metres.
    std::vector<int> param;
    int xp = 0;
    bool isNotAvailable = false;
    float progress = 0;
};

enum class MatchingOperators { EqualTo, MoreThan, MoreThanOrEqualTo, LessThan, LessThanOrEqualTo };

// A demand on one of a quest's parameters. It fails for a quest without that parameter.
struct ParameterCondition {
    bool HoldsFor(const Quest& quest) const;

    size_t paramIndex = 0;
    MatchingOperators matchCondition = MatchingOperators::EqualTo;
    int paramValue = 0;
};

bool IsConditionMet(int p1, MatchingOperators opr, int p2);

}  // namespace zarvo
