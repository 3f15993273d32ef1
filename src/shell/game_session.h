#pragma once

namespace zarvo {

// The statistics of one run. Nothing but quests is counted until StartCount.
class GameSession final {
public:
    int Coins() const { return coins; }
    int Quests() const { return quests; }
    int Nearmisses() const { return nearmisses; }
    float Distance() const { return distance; }
    float Time() const { return time; }
    float WheelieMeters() const { return wheelieMeters; }
    float BrakeMeters() const { return brakeMeters; }

    void SetCoins(int value) { Count(coins, value); }
    // Starting a round can finish a quest, and the story must commit every quest that it has counted.
    void SetQuests(int value) { quests = value; }
    void SetNearmisses(int value) { Count(nearmisses, value); }
    void SetDistance(float value) { Count(distance, value); }
    void SetTime(float value) { Count(time, value); }
    void SetWheelieMeters(float value) { Count(wheelieMeters, value); }
    void SetBrakeMeters(float value) { Count(brakeMeters, value); }

    bool IsCounting() const { return isCounting; }
    void StartCount() { isCounting = true; }

    // The quests and near misses stay.
    void Restart() {
        coins = 0;
        distance = time = wheelieMeters = brakeMeters = 0;
    }

private:
    template <class Number>
    void Count(Number& counter, Number value) const {
        if (isCounting) counter = value;
    }

    int coins = 0;  // picked up from the street
    int quests = 0;
    int nearmisses = 0;
    float distance = 0;
    float time = 0;
    float wheelieMeters = 0;
    float brakeMeters = 0;
    bool isCounting = false;
};

}  // namespace zarvo
