#pragma once

#include "platform/animation/animator.h"
#include "ride/bikes/bike.h"
#include "ride/bikes/bike_rider.h"
#include "ride/hud/hud.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/normal_game_play.h"
#include "shell/players/user.h"
#include "support/game_test.h"
#include "world/obstacle.h"
#include "world/streets/normal_gameplay_environment.h"

// A normal run through a Tehran in which nothing stands but what the test puts there.
class RunTest : public GameTest {
protected:
    RunTest() = default;
    RunTest(int width, int height) : GameTest(width, height) {}

    void StartRun(const std::string& stores = "") {
        Play(stores + "\ninclude shared/free-ride.play");
        Road().SetEnabled(false);
        for (const auto& object : Road().GetNode().GetAllInChildren<zarvo::EnvironmentObject>())
            object->Deactivate();
    }

    static zarvo::NormalHeroController& Hero() { return *zarvo::NormalGamePlay::Instance->heroController; }
    static zarvo::NormalGameplayEnvironment& Road() { return *zarvo::NormalGameplayEnvironment::Instance; }
    static int Coins() { return zarvo::User::CurrentUser->Coins(); }

    // Puts one of the street's objects so many metres before the front wheel.
    template <class T = zarvo::Obstacle>
    static T& Put(const std::string& name, float metresAhead, int lane = Hero().Lane()) {
        auto& object = NodeAt("Tehran/" + name).Require<T>();
        object.Activate(Hero().EndX() + metresAhead, lane);
        return object;
    }

    // The clips that the bike and the figure in its saddle are showing, as "bike/figure".
    static std::string Poses() {
        const auto pose = [](const platform::Component& view) {
            return view.GetNode().GetInChildren<platform::Animator>()->CurrentClip();
        };
        return pose(*Hero().bike) + "/" + pose(*Hero().bikeRider);
    }

    float SpeedOverAStep() {
        const float before = Hero().X();
        player.Step();
        return (Hero().X() - before) / platform::Time::kStepSeconds;
    }
};
