/*
 * Runs the walk-around scene: it places the courier, has interactive points served and opens pages
 * over the walk. Freezes nest: each one stacks the courier's state and each end takes one off, so
 * a FreezeCharacter() needs its own UnFreeze(). A selected point leads through a walk, if he
 * stands too far off, to a freeze and the point's job, and ActiveZoneJobIsDone() closes the round.
 * Steps that take time, such as walks and black pages, go on in callbacks.
 */
#include "storyscene/walk/story_game_play.h"

#include "platform/content/schema.h"
#include "platform/input/input.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "storyscene/ambience/story_ambient_sfx.h"
#include "storyscene/ambience/story_sky.h"
#include "storyscene/conversation/conversation_system.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/pages/story_bike.h"
#include "storyscene/pages/story_pause.h"
#include "storyscene/pages/story_shop_page.h"
#include "storyscene/points/interactive_point.h"
#include "storyscene/points/story_ip_visual.h"
#include "storyscene/subscenes/additive_system.h"
#include "storyscene/walk/story_black_loading.h"
#include "storyscene/walk/story_camera.h"
#include "storyscene/walk/story_character_move.h"
#include "storyscene/walk/story_env_manager.h"
#include "storyscene/walk/story_input.h"

namespace zarvo {

REGISTER_COMPONENT(Story_GamePlay);

void Story_GamePlay::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("MyCharacter", MyCharacter);
    schema.Field("MyCamera", MyCamera);
    schema.Field("input", input);
    schema.Field("pause", pause);
    schema.Field("BlackLoading", BlackLoading);
    schema.Field("sky", sky);
    schema.Field("ShopPage", ShopPage);
    schema.Field("Bike", Bike);
    schema.Field("Ambient", Ambient);
    schema.Field("CurrentTypeWind", CurrentTypeWind);
    schema.Field("IsRaining", IsRaining);
    schema.Field("goToShopQuestion", goToShopQuestion);
    schema.Action("Pause", [this] { Pause(); });
    schema.Action("GoSkyCycle", [this] { GoSkyCycle(); });
}

void Story_GamePlay::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    GameController::Instance->StopMusicMenu();
    MyCamera->CharacterPos = &MyCharacter->Figure();
    MyCamera->SetTarget(Story_Camera::Target::Character);
    RefreshEnv();
    MyCharacter->SetWind(CurrentTypeWind);
    MyCamera->Init();
    // IsPaused() asks whether this page is shown, so a page left visible would count as a pause
    // and block Pause() and GoSkyCycle().
    pause->Deactive();
    ShopPage->Deactive();
    BlackLoading->GetNode().Hide();
    SceneLoaded();
    Ambient->PlayOther(Story_AmbientSfx::OtherType::Street);
}

void Story_GamePlay::Update() {
    if (platform::Input::KeyDown(platform::Key::C)) GoSkyCycle();
}

void Story_GamePlay::FreezeCharacter() {
    input->Hide();
    // Two freezes from Free leave the stack as Free, Freeze; the first UnFreeze() then restores
    // Freeze and only the second Free.
    lastCharacterState.push_back(std::exchange(CurrentChracterState, CharacterState::Freeze));
}

void Story_GamePlay::UnFreeze() {
    if (!lastCharacterState.empty()) {
        CurrentChracterState = lastCharacterState.back();
        lastCharacterState.pop_back();
    }
    ShowControlsIfFree();
}

void Story_GamePlay::ShowControlsIfFree() {
    // The sky cycle hides the controls without a freeze, so an empty stack alone does not allow
    // them back.
    if (lastCharacterState.empty() && !sky->IsCycling()) input->Show();
}

void Story_GamePlay::CharacterLookAtPoint(platform::Vector3 position) {
    // From x 2 he turns right to a point at 5; at equal x he turns left.
    if (MyCharacter) MyCharacter->SetForward(MyCharacter->X() < position.x);
}

void Story_GamePlay::PlayerGoToPos(platform::Vector3 position, platform::Callback<> end) {
    PlayerGoingToPos = true;
    const auto arrive = [this, end] {
        // Cleared before end() runs, since end() may start another walk, whose flag must stay set.
        PlayerGoingToPos = false;
        end();
    };
    MyCharacter->MoveToPos(position.x, {this, arrive});
}

void Story_GamePlay::EndPlayerGoToPos() {
    // StopMoveToPos() also lets go of the buttons, so without the flag this would halt a walk that
    // the player is steering.
    if (std::exchange(PlayerGoingToPos, false)) MyCharacter->StopMoveToPos();
}

void Story_GamePlay::RefreshEnv() {
    // SetEnv() calls back into GetDefaultPos(), so the check point chooses both the place and, if
    // it has one, the spot in it.
    Story_EnvManager::Instance->SetEnv(StoryData::Instance->GetCurrentCheckpoint().EnvironmentIndex);
}

void Story_GamePlay::RefreshEnvBehindBlackPage(platform::Callback<> end) {
    const auto whenCovered = [this, end] {
        RefreshEnv();
        BlackLoading->Hide(end);
    };
    BlackLoading->Show("", {this, whenCovered});
}

platform::Vector3 Story_GamePlay::GetDefaultPos(platform::Vector3 usual) const {
    const auto& checkPoint = StoryData::Instance->GetCurrentCheckpoint();
    // Only x comes from the check point; the other coordinates stay those of the place.
    if (checkPoint.SpawnCustomPos) usual.x = checkPoint.CustomX;
    return usual;
}

void Story_GamePlay::GoSkyCycle() {
    // Switch() is called in a pair, here and in the callback; a second cycle begun meanwhile would
    // upset the pairing.
    if (sky->IsCycling() || IsPaused()) return;
    input->Hide();
    MyCamera->Switch();
    const auto lookDown = [this] {
        ShowControlsIfFree();
        MyCamera->Switch();
    };
    sky->StartCycle({this, lookDown});
}

// The pause freezes the courier like anything else that must not be walked away from, so that nothing that
// ends meanwhile brings the controls back over it, and holds him even on his way to a point.
void Story_GamePlay::Pause() {
    // A second Pause() would stack a freeze that nothing takes off, as UnPause() returns early
    // once the page is gone.
    if (IsPaused()) return;
    FreezeCharacter();
    MyCharacter->Hold(true);
    pause->Active();
}

void Story_GamePlay::UnPause() {
    if (!IsPaused()) return;
    pause->Deactive();
    MyCharacter->Hold(false);
    UnFreeze();
}

bool Story_GamePlay::IsPaused() const {
    return pause->GetNode().IsShown();
}

void Story_GamePlay::LeaveForMainMenu() {
    GameController::Instance->Mode = GameMode::Story;
    Scene::Load(Scenes::MainMenu);
}

void Story_GamePlay::ShowMessage(const std::string& line1, const std::string& line2,
                                 platform::Callback<> end) {
    CommonUI::Instance->messageBox->Show(line1 + '\n' + line2, std::move(end));
}

void Story_GamePlay::AskMessage(const std::string& line1, const std::string& line2,
                                platform::Callback<bool> result) {
    CommonUI::Instance->messageBox->Ask(line1 + '\n' + line2, {this, [result] { result(true); }},
                                        {this, [result] { result(false); }});
}

void Story_GamePlay::ShowShop(const BuyItem& item, platform::Callback<bool> end) {
    ShopPage->Ask(item.Icon, item.FarsiName, item.CoinPrice, std::move(end));
}

void Story_GamePlay::PlayConversation(const ConversationData& data) {
    ConversationSystem::Instance->PlayConversation(data);
}

void Story_GamePlay::PlayAdditive(const std::string& name, const std::string& startText,
                                  const std::string& endText, platform::Callback<> end) {
    // The steps are built last first, since each captures the one that follows it; they run as
    // enter, leave, backInTheStreet. The freeze taken below is given back only in the last of
    // them, so the courier stays frozen until the whole chain has called back.
    const auto backInTheStreet = [this, end] {
        UnFreeze();
        end();
        Ambient->PlayOther(Story_AmbientSfx::OtherType::Street);
    };
    const auto leave = [this, backInTheStreet](bool) { BlackLoading->Hide({this, backInTheStreet}); };
    const auto enter = [this, name, endText, leave] {
        AdditiveSystem::Instance->Show(name, endText, {this, leave});
    };
    FreezeCharacter();
    BlackLoading->Show(startText, {this, enter});
}

void Story_GamePlay::SetCurrentZone(InteractivePoint& zone, bool isAuto) {
    if (!zone.GetNode().IsShownInTree()) return SetNullCurrentZone(zone);
    CurrentPoint = &zone;
    CharacterLookAtPoint(zone.GetPos());
    if (isAuto) {
        DoCurrentZoneJob(0);
    } else {
        SelectCurrentZone();
    }
}

void Story_GamePlay::SelectCurrentZone() {
    const platform::Vector3 courier = MyCharacter->Figure().Position();
    const platform::Vector3 near = CurrentPoint->GetNearPos(courier);
    // Only the distance along x counts: from 3.0 a near spot at 3.5 means a walk, while one at 3.1
    // is within the 0.2 and the point is served where he stands.
    if (CurrentPoint->ForceToWalkNear && std::abs(near.x - courier.x) > Story_CharacterMove::kArrivalMetres) {
        return PlayerGoToPos(near, {this, &Story_GamePlay::ServeCurrentZone});
    }
    // A walk to an earlier point would otherwise go on, and serve this one a second time on arrival.
    EndPlayerGoToPos();
    ServeCurrentZone();
}

void Story_GamePlay::ServeCurrentZone() {
    // The walk takes time, and SetNullCurrentZone() may have cleared the point before he arrives.
    if (!CurrentPoint) return;
    // A finger still on a walking button would otherwise take him away from the point, its release being lost
    // while the buttons are hidden.
    MyCharacter->StopMoveToPos();
    // He was turned to the point when it was chosen, but the walk to its near spot may have turned
    // him away.
    CharacterLookAtPoint(CurrentPoint->GetPos());
    FreezeCharacter();
    // Set before the job starts: a job that ends at once clears it through ActiveZoneJobIsDone(),
    // and setting it afterwards would leave it true.
    CurrentPoint->IsSelected = true;
    if (CurrentPoint->Visual) CurrentPoint->Visual->SetOpen(true);
    CurrentPoint->DoYourJob(0);
}

void Story_GamePlay::DoCurrentZoneJob(int index) {
    // This drops held buttons as well as a walk to a spot, so he halts even with a finger down.
    if (!CurrentPoint->DontStopWhenEnterTrigger) MyCharacter->StopMoveToPos();
    // A negative index is served as 0.
    CurrentPoint->DoYourJob(std::max(index, 0));
}

void Story_GamePlay::SetNullCurrentZone(InteractivePoint& zone) {
    if (CurrentPoint == &zone && zone.Visual) zone.Visual->SetOpen(false);
    CurrentPoint = nullptr;
}

void Story_GamePlay::ActiveZoneJobIsDone(InteractivePoint& zone) {
    zone.IsSelected = false;
    SetNullCurrentZone(zone);
    // Gives back the freeze that ServeCurrentZone() took.
    UnFreeze();
}

}  // namespace zarvo
