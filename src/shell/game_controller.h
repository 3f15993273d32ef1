#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "shell/game_session.h"
#include "shell/scenes/scene_base.h"
#include "shell/stores.h"

namespace platform {
class AudioSource;
class Template;
}  // namespace platform

namespace zarvo {

class Conversation;
class Loading;
class Obstacle;
class StoryLine;
struct Quest;

enum class GameMode { Normal, Moharram, Japan, Story };

// The Loader scene's controller, which lives as long as the game. It runs the start-up, holds what the scenes
// share, and relays the facts of a run to the statistics, the quests and the story line.
class GameController final : public SceneBase {
public:
    static inline platform::Ref<GameController> Instance;

    void Describe(platform::Schema& schema) override;
    void SceneLoaded() override;

    // --- Players

    void LoadUser(const std::string& username);
    void RegisterNewUser();

    // --- Versions

    const std::string& VersionText() const { return version; }
    const std::string& PackageId() const { return packageId; }
    int GetVersionInt() const;
    int CurrentVersion() const { return currentVersion; }
    const std::string& CurrentOnlineVersion() const { return currentOnlineVersion; }
    float CurrentOnlineVersionF() const { return currentOnlineVersionF; }
    void SetCurrentOnlineVersion(std::string_view text);
    std::string FaultyVersions() const;
    void SetFaultyVersions(std::string_view versions);
    void CheckFaultyVersions();
    void CheckForVersionReward();

    // --- The facts of a run

    // A delivery run plays none of the road story's scenes, so it follows a line of its own.
    void ChooseStoryLine(bool isDeliveryRun) { currentStory = isDeliveryRun ? deliveryStory : roadStory; }

    void GameStarted();
    void GameEnded();
    // The player has left the round through a window before its end.
    void GameLeft();
    void CoveredDistance(float distance, bool isBraking, bool isDoingWheelie, bool isInSideWalk,
                         bool isInReverseLane);
    void PlayedForTime(float time);
    void EarnedMoney(int coins);
    void NearMiss();
    void Crash(const Obstacle* obstacle);
    void BoughtSomething();
    void Horn(bool isNearJustMarriedCar);
    void TookPassengersToDestination();
    void AvoidedAmbulance();

    // --- Conversations on the road, played in the Dialog scene over the run

    void LoadConversation(const platform::Template& conversationTemplate,
                          platform::Callback<> conversationDoneMethod);
    platform::Ref<Conversation> CurrentConversation() const { return currentConversation; }

    // --- Sound and time. Volumes run from 0 to 1.

    void SetVolumes();
    void SetMusicVolume(float value);
    void SetDialogueVolume(float value);
    void SetEnvironmentSoundsVolume(float value);
    void SetMute(bool value);
    void PlayMusicMenu();
    void StopMusicMenu();
    void StopEverything();
    void ResumeEverything();

    static std::string ConvertToPersian(std::string_view text);

    // Set once a story street has been opened: start-up then returns to it instead of to a normal run.
    static bool IsTestingStoryMode();
    static void SetIsTestingStoryMode(bool value);

    // The curtain that turned on last.
    platform::Ref<Loading> CurrentLoading() const { return currentLoading; }

    Stores store = Stores::CafeBazaar;
    platform::Ref<StoryLine> currentStory;
    platform::Ref<Loading> loading;
    platform::Ref<Loading> loadingStore;
    platform::Ref<platform::AudioSource> kachingSound;

    GameMode Mode = GameMode::Normal;
    bool IsTestMode = false;
    GameSession gameSession;

    // Set by a story trigger, so that the next leg continues the same session. The open round is the
    // player's, on the story line and in the mode in use: any other run starts a session of its own.
    bool isRoundStillGoingOn = false;
    void KeepRoundOpen();

    platform::Event<> OnGameStarted;
    platform::Event<> OnGameEnded;

private:
    void OnCreate() override;
    void Start() override;
    // Watches for another copy that claimed the data folder while this one could not.
    void Update() override;
    platform::Routine StartOperations();
    void TellTheGameIsOpenElsewhere();
    void UserRegistered(const std::string& username, bool isMale);
    void OnQuestDone(const Quest& quest);
    void SetLevel(std::string_view name, float volume) const;

    std::string version;
    std::string packageId;
    platform::Ref<platform::AudioSource> menuMusic;
    float minVolume = -40;
    float maxVolume = 0;

    platform::Ref<StoryLine> roadStory;
    platform::Ref<StoryLine> deliveryStory;
    platform::Ref<StoryLine> openRoundStory;  // the line whose trigger left the round open
    GameMode openRoundMode = GameMode::Normal;
    platform::Ref<Loading> currentLoading;
    platform::Ref<Conversation> currentConversation;
    int currentVersion = 0;
    std::string currentOnlineVersion;
    float currentOnlineVersionF = 0;
    float lastTimeScale = 1;
    bool isOpenElsewhereTold = false;
};

}  // namespace zarvo
