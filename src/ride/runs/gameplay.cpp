/*
 * Starts a play scene step by step and serves the run with steering, music and award effects.
 * Start loads the HUD's scene, HUDLoaded the environment, and EnvironmentLoaded calls the
 * subclass's PrepareHero, where SetHero is to be called. From then on swipes change the rider's
 * lane, and his death leads to GameOver after a delay.
 */
#include "ride/runs/gameplay.h"

#include <array>

#include "economy/coins/coins_board.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "ride/camera/camera_manager.h"
#include "ride/hud/hud.h"
#include "ride/hud/hud_input.h"
#include "ride/riders/hero_controller.h"
#include "ride/riders/near_miss_effect.h"
#include "ride/voices/starting_dialogue.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "shell/scenes/scene_base.h"
#include "storyrun/line/story_line.h"
#include "world/environment.h"
#include "world/pickups/coin.h"
#include "world/pickups/showing_coin.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Gameplay);

namespace {

// Each worth belongs to the pool at the same index of showingCoinsPool, so both must keep one
// order. Largest first keeps the pieces few, and the final 1 lets any positive amount come out
// even.
constexpr std::array kAwardPieceWorths{5, 2, 1};
constexpr float kSecondsBetweenAwardPieces = 0.1f;
constexpr Vector3 kNearMissAwardOffset{1, 0.2f, 0};

}  // namespace

void Gameplay::Describe(Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("musicPlayer", musicPlayer);
    schema.Field("musicClips", musicClips);
    schema.Field("musicLowVolume", musicLowVolume);
    schema.Field("coinsPools", coinsPools);
    schema.Field("showingCoinsPool", showingCoinsPool);
    schema.Field("nearMissPool", nearMissPool);
    schema.Action("StopMusic", [this] { StopMusic(); });
    schema.Action("SetMusicVolume", [this](float volume) { SetMusicVolume(volume); });
}

void Gameplay::Start() {
    SceneBase::Start();
    // Without a running game the HUD's scene is not loaded from here, and so the later steps do
    // not follow.
    if (!IsGameRunning()) return;
    CoinsBoard::Instance->Show();
    Scene::LoadAdditive(HudSceneToLoad());
    GameController::Instance->GameStarted();
}

void Gameplay::HUDLoaded() {
    Scene::LoadSelectedEnvironment();
    HUD::Instance->OnGesture.Subscribe(this, &Gameplay::Steer);
}

void Gameplay::EnvironmentLoaded(Environment& environment) {
    // Without opening lines startDialogue stays null, which its users test for.
    if (const Template lines = GameController::Instance->currentStory->GetCurrentStartDialog()) {
        startDialogue = &lines.Instantiate<StartingDialogue>(&GetNode());
        startDialogue->GetNode().SetName(lines.Name());  // the name by which they count as heard
    }
    // This has to be set before PrepareHero, which may take the rider's template and the music
    // from it.
    currentEnvironment = &environment;
    GameController::Instance->gameSession.StartCount();
    PrepareHero();
}

void Gameplay::SetHero(HeroController& hero, float gameOverDelaySeconds) {
    baseHero = &hero;
    // The HUD goes dark at once, while GameOver waits out the delay and leaves the crash on view.
    hero.OnDie.Subscribe(this, [this, gameOverDelaySeconds] {
        HUD::Instance->Deactivate();
        Invoke(gameOverDelaySeconds, &Gameplay::GameOver);
    });
}

bool Gameplay::IsHeroInPlayersHands() const {
    // The null test matters because HUD events can arrive before the rider is made.
    return baseHero && baseHero->IsAlive() && !baseHero->isActing;
}

void Gameplay::Steer(Directions4 direction) {
    if (!IsHeroInPlayersHands()) return;
    // Lanes are numbered downwards: from lane 2, a swipe up asks for 1 and a swipe down for 3.
    if (direction == Directions4::Up) baseHero->SetLane(baseHero->Lane() - 1);
    if (direction == Directions4::Down) baseHero->SetLane(baseHero->Lane() + 1);
}

void Gameplay::FollowWithCamera(Vector3 point) {
    currentEnvironment->MoveLayers(currentEnvironment->cameraManager->SyncPosition(point));
}

void Gameplay::PlayRandomMusic() {
    PlayMusic(Random::Index(musicClips.size()));
}

void Gameplay::NextMusic() {
    PlayMusic(musicIndex + 1);
}

void Gameplay::PlayMusic(size_t index) {
    if (musicClips.empty()) return;
    // The index wraps, so with 3 clips NextMusic goes from 2 back to 0.
    musicIndex = index % musicClips.size();
    musicPlayer->Play(musicClips[musicIndex]);
}

void Gameplay::StopMusic() {
    musicPlayer->Stop();
}

void Gameplay::SetMusicVolume(float volume) {
    musicPlayer->SetVolume(volume);
}

void Gameplay::ShowNearMissEffect(Vector3 position) {
    // When the pool has no free effect, the award is still shown.
    if (NearMissEffect* effect = nearMissPool->GetFreeItem()) effect->Activate(position);
    ShowCoinsInEnvironment(NearMissCoins(), position + kNearMissAwardOffset);
}

void Gameplay::ShowCoinsInEnvironment(int coins, Vector3 position, float distanceX) {
    StartRoutine(ShowCoins(coins, position, distanceX));
}

Routine Gameplay::ShowCoins(int coins, Vector3 position, float distanceX) {
    for (size_t kind = 0; kind < kAwardPieceWorths.size(); ++kind) {
        // An award of 8 shows 5, 2 and 1, at 0, 0.75 and 1.5 metres with the default spacing. If a
        // pool has no free piece, continue still runs the subtraction, so the loop ends and that
        // piece leaves neither a gap nor a pause.
        for (; coins >= kAwardPieceWorths[kind]; coins -= kAwardPieceWorths[kind]) {
            ShowingCoin* piece = showingCoinsPool[kind]->GetFreeItem();
            if (!piece) continue;
            piece->Activate(position);
            position.x += distanceX;
            co_await Seconds{kSecondsBetweenAwardPieces};
        }
    }
}

}  // namespace zarvo
