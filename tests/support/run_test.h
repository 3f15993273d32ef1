#pragma once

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

    float SpeedOverAStep() {
        const float before = Hero().X();
        player.Step();
        return (Hero().X() - before) / platform::Time::kStepSeconds;
    }
};
