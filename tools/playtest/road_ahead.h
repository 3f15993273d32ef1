#pragma once

#include <map>
#include <vector>

namespace zarvo {
class Environment;
class HeroController;
class Obstacle;
}  // namespace zarvo

namespace playtest {

// What a player makes of the screen: where the hazards are heading, and the way between them.
class RoadAhead final {
public:
    struct Way {
        int laneStep = 0;  // the lane change to make now: -1, 0 or 1
        float cost = 0;
    };

    static constexpr float kTickSeconds = 0.15f;
    static constexpr int kTicks = 16;

    RoadAhead(const zarvo::Environment& road, const zarvo::HeroController& hero) : road(road), hero(hero) {}

    // Takes in what is on screen; speeds come from comparing with the look before.
    void Look();

    // The cheapest way, given how far the rider will have come at each tick from 0 to kTicks.
    Way BestWay(const std::vector<float>& travelled) const;

private:
    struct Hazard {
        int lane;
        float left;
        float right;
        float speed;
    };

    void Notice(const zarvo::Obstacle& obstacle, float seconds);
    float CostOfLane(int lane, int tick, const std::vector<float>& travelled) const;
    bool CanCross(int from, int to, float travelled) const;

    const zarvo::Environment& road;
    const zarvo::HeroController& hero;
    std::vector<Hazard> hazards;
    std::map<const zarvo::Obstacle*, float> lastX;
    float lastLookTime = 0;
};

}  // namespace playtest
