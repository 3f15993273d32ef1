/*
 * Runs the start-up and relays what happens in a run to the systems that count it. Start launches
 * StartOperations, which leads to the Update scene, to registration or to the last user; once a
 * user loads, the OnLoad handler sets the volumes and starts the menu music. During a run the fact
 * methods pass events to QuestManager, the current story line and gameSession, as each needs them.
 * GameStarted has to come before the other facts, since it decides whether gameSession starts
 * afresh or goes on. Finished quests come back through OnQuestDone, which credits them to the
 * story line and the session.
 */
#include "shell/game_controller.h"

#include "economy/coins/coins_board.h"
#include "economy/coins/free_coins_menu.h"
#include "economy/coins/more_coins_window.h"
#include "economy/quests/quest_done_notifier.h"
#include "economy/quests/quest_manager.h"
#include "platform/app.h"
#include "platform/audio/audio_source.h"
#include "platform/content/scene_loader.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"
#include "ride/hud/hud.h"
#include "ride/runs/gameplay.h"
#include "ride/voices/starting_dialogue.h"
#include "shell/helpers/strings.h"
#include "shell/players/register_name_window.h"
#include "shell/players/user.h"
#include "shell/scenes/loading.h"
#include "shell/scenes/scene.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "storyrun/line/story_line.h"
#include "storyscene/dialog/conversation.h"
#include "storyscene/dialog/dialog_scene_controller.h"
#include "text/persian_char.h"
#include "world/streets/street_environment.h"

namespace zarvo {
namespace {

using platform::Settings;

constexpr float kStartUpDelaySeconds = 0.1f;
constexpr float kMutedDecibels = -50;
constexpr float kUnmutedDecibels = 1;
constexpr int kLastVersionOfOldStory = 126;
constexpr int kFirstRewrittenNode = 7;
// These keys name values kept between launches. With a new name for the last-version key, an
// updated game would look like a first run: no reward and no step back in the story.
constexpr std::string_view kFaultyVersionsKey = "fvs";
constexpr std::string_view kLastVersionKey = "lvp";

// The type itself selects the object that PerGame returns, so the getter and the setter below must
// both ask for this one.
struct StoryModeTesting {
    bool isOn = false;
};

}  // namespace

REGISTER_COMPONENT(GameController);

void GameController::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("version", version);
    schema.Field("packageId", packageId);
    schema.Field("store", store);
    schema.Field("loading", loading);
    schema.Field("loadingStore", loadingStore);
    schema.Field("roadStory", roadStory);
    schema.Field("deliveryStory", deliveryStory);
    schema.Field("menuMusic", menuMusic);
    schema.Field("kachingSound", kachingSound);
    schema.Field("minVolume", minVolume);
    schema.Field("maxVolume", maxVolume);
}

void GameController::OnCreate() {
    Instance = this;
    currentStory = roadStory;
}

void GameController::Start() {
    StartRoutine(StartOperations());
    // StartOperations waits before it loads anyone, so this handler is in place for the first user
    // too. It runs again at each later change of player.
    User::OnLoad().Subscribe(this, [this](const std::string&) {
        isRoundStillGoingOn = false;  // nothing of the last player's round is the new one's
        SetVolumes();
        PlayMusicMenu();
    });
}

platform::Routine GameController::StartOperations() {
    platform::Log("Game Started...");
    for (const auto& curtain : {loading, loadingStore}) {
        curtain->OnTurnOn.Subscribe(this, [this](Loading& sender) { currentLoading = &sender; });
    }
    // Other scenes reach the controller through Instance, so its node has to outlive the Loader
    // scene.
    platform::SceneLoader::KeepAlive(GetNode());
    QuestManager::Instance->OnQuestDone.Subscribe(this, &GameController::OnQuestDone);
    CoinsBoard::Instance->Hide();
    co_await platform::Seconds{kStartUpDelaySeconds};
    // No user may be loaded while another copy holds the data folder. Update may already have
    // shown the message during the delay, hence the check of the flag.
    if (platform::App::IsDataFolderInUse()) {
        if (!isOpenElsewhereTold) TellTheGameIsOpenElsewhere();
        co_return;
    }

    CheckFaultyVersions();
    const std::string lastUser = User::LastUser();
    if (Scene::CurrentScene() == Scenes::Update) {
        // The Update scene addresses the player, but loading one must not route away from it.
        if (!lastUser.empty()) User::Load(lastUser);
    } else if (lastUser.empty()) {
        RegisterNewUser();
    } else {
        LoadUser(lastUser);
    }
}

void GameController::Update() {
    // Closing the message calls Quit, so without the IsQuitting check the message would come up
    // again while the game shuts down.
    if (!platform::App::IsDataFolderInUse() || platform::App::IsQuitting()) return;
    // Told again should another message have taken its place and been closed.
    if (!isOpenElsewhereTold || !CommonUI::Instance->messageBox->IsOpen()) TellTheGameIsOpenElsewhere();
}

void GameController::TellTheGameIsOpenElsewhere() {
    // It would undo what the other copy saves, so it only says so, and closes.
    isOpenElsewhereTold = true;
    CommonUI::Instance->messageBox->Show(TextMessages::GameAlreadyOpen,
                                         {this, [] { platform::App::Quit(); }});
}

void GameController::SceneLoaded() {
    SceneBase::SceneLoaded();
    CoinsBoard::Instance->Show();
}

void GameController::LoadUser(const std::string& username) {
    if (User::CurrentUser && User::CurrentUser->EnteredName() == username) return;
    // The lambda keeps its own copy of the name, because the curtain may call it after the
    // caller's string is gone.
    const auto load = [this, username] {
        User::Load(username);
        SceneLoaded();
    };
    if (Scene::CurrentScene() == Scenes::Loader) {
        load();
    } else {
        loading->TurnOn({this, load});
    }
}

void GameController::RegisterNewUser() {
    // With no current user there is nobody to go back to, so the window can be closed only when a
    // player is already loaded.
    const bool canBeClosed = static_cast<bool>(User::CurrentUser);
    CommonUI::Instance->registerNameWindow->Activate(true, canBeClosed,
                                                     {this, &GameController::UserRegistered});
}

void GameController::UserRegistered(const std::string& username, bool isMale) {
    // Either condition refuses the name: it is registered already, or it would share a save with
    // another. Closing the message opens the registration window again, so this repeats until a
    // free name is given.
    if (User::HasUser(username) || User::WouldShareSave(username)) {
        CommonUI::Instance->messageBox->Show(TextMessages::DuplicateUsername,
                                             {this, &GameController::RegisterNewUser});
        return;
    }
    User::Register(username, isMale);
    SceneLoaded();
}

int GameController::GetVersionInt() const {
    // Keeps the digits alone, so "1.2.7" gives 127. CurrentVersion differs: it parses the whole
    // text and stays 0 until CheckForVersionReward has run.
    std::string digits = version;
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ParseNumber<int>(digits).value_or(0);
}

void GameController::SetCurrentOnlineVersion(std::string_view text) {
    currentOnlineVersion = text;
    currentOnlineVersionF = ParseNumber<float>(text).value_or(0);
}

std::string GameController::FaultyVersions() const {
    return Settings::GetString(kFaultyVersionsKey);
}

void GameController::SetFaultyVersions(std::string_view versions) {
    Settings::SetString(kFaultyVersionsKey, versions);
    // Checked at once as well as at the next start, so a game already running moves to the Update
    // scene if its own version is in the new list.
    CheckFaultyVersions();
}

void GameController::CheckFaultyVersions() {
    for (const std::string& entry : SplitNonEmpty(FaultyVersions(), ',')) {
        // Entries may have blanks around the commas, but must otherwise equal the version text
        // exactly. The scene check keeps the Update scene from loading itself again.
        if (Trim(entry) == version && Scene::CurrentScene() != Scenes::Update) Scene::Load(Scenes::Update);
    }
}

void GameController::CheckForVersionReward() {
    const std::optional<int> number = ParseNumber<int>(version);
    currentVersion = number.value_or(0);
    if (!number) return;

    // The default is the current version, so a first run, with nothing stored, gets no reward.
    // Both reads of the key must come before the SetInt below, or the update would go unnoticed.
    if (currentVersion > Settings::GetInt(kLastVersionKey, currentVersion)) {
        CommonUI::Instance->moreCoinsWindow->freeCoinsMenu->GameUpdated();
    }
    // Here a missing key counts as 127, which leaves the story alone. With 120 stored and the
    // story at node 9, the player goes back to the start of node 7; at node 5 nothing changes.
    const int lastVersion = Settings::GetInt(kLastVersionKey, kLastVersionOfOldStory + 1);
    if (lastVersion <= kLastVersionOfOldStory && currentStory->NodeIndex() >= kFirstRewrittenNode) {
        currentStory->SetAndSave(kFirstRewrittenNode, 0);
    }
    Settings::SetInt(kLastVersionKey, currentVersion);
}

void GameController::KeepRoundOpen() {
    isRoundStillGoingOn = true;
    openRoundStory = currentStory;
    openRoundMode = Mode;
}

void GameController::GameStarted() {
    currentStory->NewGameStarted();
    // The exchange comes first so that the flag is cleared even if the story line or the mode
    // differs. A round left open can thus be continued by the very next start only.
    const bool isNextLeg =
        std::exchange(isRoundStillGoingOn, false) && openRoundStory == currentStory && openRoundMode == Mode;
    // A fresh session also stops counting until StartCount. The reset has to precede
    // QuestManager's GameStarted, which can finish a quest at once; resetting later would lose
    // that quest from the session.
    if (!isNextLeg) gameSession = {};
    QuestManager::Instance->GameStarted();
    OnGameStarted.Raise();
}

void GameController::GameEnded() {
    currentStory->RoundEnded();
    QuestManager::Instance->GameFinished();
    OnGameEnded.Raise();
}

// The quests end the round as after a crash. The story line counts no round that was left, and commits none.
void GameController::GameLeft() {
    QuestManager::Instance->GameFinished();
}

void GameController::CoveredDistance(float distance, bool isBraking, bool isDoingWheelie, bool isInSideWalk,
                                     bool isInReverseLane) {
    QuestManager& quests = *QuestManager::Instance;
    quests.DistanceCovered(distance);
    // The session ignores this until its count has started, while the quests and the story line
    // get the distance regardless.
    gameSession.SetDistance(gameSession.Distance() + distance);
    currentStory->DisanceCovered(distance);
    if (isBraking) {
        gameSession.SetBrakeMeters(gameSession.BrakeMeters() + distance);
        quests.Brake(distance);
    }
    // Braking and wheelie metres are parts of the same distance, not additions to it, and one
    // stretch can count as both.
    if (isDoingWheelie) {
        gameSession.SetWheelieMeters(gameSession.WheelieMeters() + distance);
        quests.Wheelie(distance, isInSideWalk || isInReverseLane);
    }
}

void GameController::PlayedForTime(float time) {
    currentStory->TimePassed(time);
    gameSession.SetTime(gameSession.Time() + time);
}

void GameController::EarnedMoney(int coins) {
    gameSession.SetCoins(gameSession.Coins() + coins);
}

void GameController::NearMiss() {
    gameSession.SetNearmisses(gameSession.Nearmisses() + 1);
}

void GameController::Crash(const Obstacle* obstacle) {
    // The dialogue is silenced even if there is no HUD; the quests, however, need the HUD's
    // distance and hear nothing without it.
    if (Gameplay::Instance && Gameplay::Instance->startDialogue) Gameplay::Instance->startDialogue->Stop();
    if (!HUD::Instance) return;
    const auto kinds =
        obstacle ? StreetEnvironment::Instance->IndicesOfObstaclesLike(*obstacle) : std::vector<int>();
    QuestManager::Instance->Crash(platform::RoundToInt(HUD::Instance->DistanceCovered()), kinds);
}

void GameController::BoughtSomething() {
    QuestManager::Instance->BuySomethingFromStore();
}

void GameController::Horn(bool isNearJustMarriedCar) {
    QuestManager::Instance->Horn(isNearJustMarriedCar);
}

void GameController::TookPassengersToDestination() {
    QuestManager::Instance->TakePassengersToDestination();
}

void GameController::AvoidedAmbulance() {
    QuestManager::Instance->AvoidAmbulance();
}

void GameController::OnQuestDone(const Quest& quest) {
    currentStory->QuestDone(1);
    CommonUI::Instance->questDoneNotifier->Activate(quest.GetDescriptionText());
    gameSession.SetQuests(gameSession.Quests() + 1);
}

void GameController::LoadConversation(const platform::Template& conversationTemplate,
                                      platform::Callback<> conversationDoneMethod) {
    // One conversation exists at a time, so the earlier one is destroyed before its reference is
    // replaced.
    if (currentConversation) currentConversation->GetNode().Destroy();
    currentConversation = &conversationTemplate.Instantiate<Conversation>(&GetNode());
    platform::Log("Conversation {}", conversationTemplate.Name());
    // Set before the scene is requested, so that the callback is already there when the Dialog
    // scene starts.
    DialogSceneController::OnDoneMethod() = std::move(conversationDoneMethod);
    platform::SceneLoader::LoadAdditive(DialogSceneController::kSceneName);
}

void GameController::SetVolumes() {
    // Needs a loaded user: CurrentUser is dereferenced without a check.
    const User& user = *User::CurrentUser;
    SetMusicVolume(user.MusicVolume());
    SetDialogueVolume(user.DialogueVolume());
    SetEnvironmentSoundsVolume(user.OtherSFXVolume());
    SetMute(user.IsMute());
}

void GameController::SetLevel(std::string_view name, float volume) const {
    // Maps 0 to minVolume and 1 to maxVolume. With the header's defaults of -40 and 0, a volume of
    // 0.5 gives -20.
    platform::Mixer::SetLevel(name, platform::Lerp(minVolume, maxVolume, volume));
}

void GameController::SetMusicVolume(float value) {
    SetLevel("MusicVol", value);
}

void GameController::SetDialogueVolume(float value) {
    SetLevel("DialogueVol", value);
}

void GameController::SetEnvironmentSoundsVolume(float value) {
    SetLevel("EnvironmentVol", value);
}

void GameController::SetMute(bool value) {
    // Only the master level changes, so the three separate volumes keep their values and are heard
    // again after unmuting.
    platform::Mixer::SetLevel("MasterVol", value ? kMutedDecibels : kUnmutedDecibels);
}

void GameController::PlayMusicMenu() {
    // The check lets the music play on when another user loads, instead of starting it over.
    if (!menuMusic->IsPlaying()) menuMusic->Play();
}

void GameController::StopMusicMenu() {
    menuMusic->Stop();
}

void GameController::StopEverything() {
    // Each stop needs its ResumeEverything before the next stop, since a second one would save 0
    // as the scale to return to.
    lastTimeScale = platform::Time::Scale();
    platform::Time::SetScale(0);
}

void GameController::ResumeEverything() {
    platform::Time::SetScale(lastTimeScale);
}

std::string GameController::ConvertToPersian(std::string_view text) {
    return PersianChar::PersianDisplayText(text);
}

bool GameController::IsTestingStoryMode() {
    return platform::PerGame<StoryModeTesting>().isOn;
}

void GameController::SetIsTestingStoryMode(bool value) {
    platform::PerGame<StoryModeTesting>().isOn = value;
}

}  // namespace zarvo
