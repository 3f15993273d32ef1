/*
 * Drives a whole game by playtest scripts and single steps, so that a measurement can reach a
 * menu, a scene or a street in a few calls. The constructor stores a player's progress and goes on
 * until the menu's button can be tapped. The other forms of Open end in the one that takes a
 * request, which times it until the loading is over and a frame is painted. SetOff comes after
 * OpenStreet, since it needs a run with a current hero.
 */
#include "game.h"

#include <sstream>

#include "bare_loop.h"
#include "platform/app.h"
#include "platform/content/schema.h"
#include "playtest/commands.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/scenes/loading.h"
#include "shell/scenes/scene.h"
#include "timing.h"

namespace benchmarks {

using namespace platform;
using namespace zarvo;

constexpr double kPatienceSeconds = 3600;

Game::Game() : player({.quiet = true}) {
    Play(R"(store userslist abc;
            store LastUser abc
            store TUV-story_main-story 999.0
            store TUV-Zarvo_Story_CurrentEpisode 2
            store TUV-Zarvo_Story_CurrentCheckPoint 12
            until tappable NormalButton)");
    Draw();
}

void Game::Play(const std::string& script) {
    std::istringstream text(script);
    playtest::Run(player, playtest::ReadScript(text, "benchmarks"));
}

void Game::StepUntil(const std::function<bool()>& condition) {
    if (!player.WaitUntil(condition, kPatienceSeconds))
        throw playtest::Failure("the game does not get there");
}

void Game::Draw() {
    App().Draw();
    FinishPainting(App().GetWindow());
}

double Game::Open(const std::function<void()>& request) {
    return WaitFor([&] {
        request();
        StepUntil([] { return !GameController::Instance->CurrentLoading()->IsOn(); });
        Step(2);
        Draw();
    });
}

double Game::Open(Scenes scene) {
    return Open([scene] { Scene::Load(scene); });
}

double Game::OpenStreet(Environments street) {
    const bool isDeliveryRun = street == Environments::StoryTehran;
    return Open([=] {
        Scene::LoadGameplay(street, isDeliveryRun ? GameplayTypes::StoryMode : GameplayTypes::Normal);
    });
}

void Game::SetOff() {
    // The button is tapped only if it is shown, so one script serves the runs that have it and
    // those that do not.
    Play(R"(while not tappable Controls/TouchPad within 30
              tap-if-shown PlainStartButton
            end)");
    // The flag belongs to this one hero, so a street that is opened again needs another call.
    Schema::Fill(*Gameplay::CurrentHero(), Value::Parse("isInvincibleCheat: true", "benchmarks"), {});
}

float Game::MetresRidden() {
    return Gameplay::CurrentHero()->X();
}

int Game::CountNodes() {
    int count = 0;
    World::Current().Root().ForEach([&count](Node&) { ++count; });
    return count;
}

}  // namespace benchmarks
