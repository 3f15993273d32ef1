#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "ride/hud/hud_input.h"
#include "shell/scenes/scene_base.h"
#include "shell/scenes/scene_names.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class CoinsPool;
class Environment;
class HeroController;
class NearMissEffectsPool;
class ShowingCoinsPool;
class StartingDialogue;

// The controller of a play scene. It opens the HUD's scene, then the environment's, then has its rider made;
// and it keeps the run's music, coins and effects.
class Gameplay : public SceneBase {
public:
    static constexpr float kAwardSpacingMetres = 0.75f;
    static inline platform::Ref<Gameplay> Instance;

    // Null outside a run, and until the rider has been made.
    static HeroController* CurrentHero() { return Instance ? Instance->baseHero.Get() : nullptr; }

    void Describe(platform::Schema& schema) override;

    // The HUD's scene and the environment report here as they start.
    virtual void HUDLoaded();
    virtual void EnvironmentLoaded(Environment& environment);

    // The HUD's scene has nothing more to show before the run.
    virtual void ReadyToStart() {}

    // For the story line's triggers.
    virtual void StopTheHero() {}
    virtual void StopTheCameraAndLetHeroExit() {}

    void PlayRandomMusic();
    void NextMusic();
    void StopMusic();
    void SetMusicVolume(float volume);

    // Shows a near miss and its award.
    virtual void ShowNearMissEffect(platform::Vector3 position);

    // Only shows an award, in pieces of 5, 2 and 1; paying it is the caller's business.
    void ShowCoinsInEnvironment(int coins, platform::Vector3 position, float distanceX = kAwardSpacingMetres);

    platform::Ref<HeroController> baseHero;
    platform::Ref<Environment> currentEnvironment;
    platform::Ref<StartingDialogue> startDialogue;
    std::vector<platform::Ref<CoinsPool>> coinsPools;

protected:
    void OnCreate() override { Instance = this; }
    void Start() override;

    virtual Scenes HudSceneToLoad() const { return Scenes::HUD; }
    virtual void PrepareHero() = 0;
    virtual void GameOver() = 0;
    virtual int NearMissCoins() const = 0;

    // Makes him the run's rider: swipes steer him, and GameOver follows his crash.
    void SetHero(HeroController& hero, float gameOverDelaySeconds);

    // He exists, is up, and no script drives him.
    bool IsHeroInPlayersHands() const;

    // Moves the camera after the point, and the background with it.
    void FollowWithCamera(platform::Vector3 point);

    std::vector<platform::AudioClip> musicClips;
    float musicLowVolume = 0.3f;

private:
    void PlayMusic(size_t index);
    void Steer(Directions4 direction);
    platform::Routine ShowCoins(int coins, platform::Vector3 position, float distanceX);

    platform::Ref<platform::AudioSource> musicPlayer;
    std::array<platform::Ref<ShowingCoinsPool>, 3> showingCoinsPool;
    platform::Ref<NearMissEffectsPool> nearMissPool;
    size_t musicIndex = 0;
};

}  // namespace zarvo
