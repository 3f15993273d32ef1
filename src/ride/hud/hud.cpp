/*
 * Turns the touches and button presses of a run into events for other code, and shows the distance
 * ridden. Some presses arrive as the actions named in Describe, others from the charging buttons
 * that OnCreate subscribes to, and swipes go from the touch pad through Touched. OnCreate also
 * publishes the HUD as Instance, and wires up the balancing parts only if a normal run and a
 * tutorial are both there.
 */
#include "ride/hud/hud.h"

#include <cmath>
#include <utility>

#include "economy/store/store_items.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"
#include "ride/bikes/siren_alarm_bike.h"
#include "ride/hud/charging_button.h"
#include "ride/hud/hud_input.h"
#include "ride/hud/touch_pad.h"
#include "ride/indicators/hichhiker_remaining_distance_indicator.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/normal_game_play.h"
#include "ride/stunts/move_balance_panel.h"
#include "ride/stunts/move_balance_tutorial.h"
#include "shell/game_controller.h"
#include "shell/helpers/math_helper.h"
#include "shell/players/user.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(HUD);

namespace {

#ifdef NDEBUG
constexpr bool kShowsTestButtons = false;
#else
constexpr bool kShowsTestButtons = true;
#endif

// Null unless a normal run is ridden on a bike with a siren.
SirenAlarmBike* Siren() {
    const NormalGamePlay* run = NormalGamePlay::Instance.Get();
    return run && run->heroController ? run->heroController->SirenBike() : nullptr;
}

}  // namespace

void HUD::Describe(Schema& schema) {
    schema.Field("touchPad", touchPad);
    schema.Field("dragLength", dragLength);
    schema.Field("distanceText", distanceText);
    schema.Field("distanceFormat", distanceFormat);
    schema.Field("hudObjects", hudObjects);
    schema.Field("bikeObjects", bikeObjects);
    schema.Field("onFootObjects", onFootObjects);
    schema.Field("moveBalanceTutorial", moveBalanceTutorial);
    schema.Field("debugObjects", debugObjects);
    schema.Field("brakeButton", brakeButton);
    schema.Field("hornButton", hornButton);
    schema.Field("distanceIndicator", distanceIndicator);
    using enum ButtonActionState;
    schema.Action("PauseButton_Click", [this] { OnPauseClick.Raise(); });
    schema.Action("WheelieButton_Down", [this] { OnFastButtonAction.Raise(Pressed); });
    schema.Action("WheelieButton_Up", [this] { OnFastButtonAction.Raise(Released); });
    schema.Action("HornButton_Click", [this] { HornButton_Click(); });
    schema.Action("CrashButton_Click", [this] { OnCrashButtonAction.Raise(Clicked); });
    schema.Action("GetHitButton_Click", [this] { OnGetHitButtonAction.Raise(Clicked); });
    schema.Action("MoveButton_Down", [this](int move) { OnMoveButtonAction.Raise(Pressed, move); });
    // The release carries 0 instead of the move's number, so a listener that needs to know which
    // move ended has to remember the press.
    schema.Action("MoveButton_Up", [this] { OnMoveButtonAction.Raise(Released, 0); });
}

void HUD::OnCreate() {
    Instance = this;
    touchPad->OnTouch.Subscribe(this, &HUD::Touched);
    distanceIndicator->Deactivate();
    if (debugObjects) debugObjects->SetShown(kShowsTestButtons);
    brakeButton->OnPressed.Subscribe(this, [this] { OnBrakeButtonAction.Raise(ButtonActionState::Pressed); });
    brakeButton->OnRelease.Subscribe(this,
                                     [this] { OnBrakeButtonAction.Raise(ButtonActionState::Released); });
    // The siren is looked up at the moment of release, so the handler keeps no reference to a bike
    // and does nothing when there is no siren.
    hornButton->OnRelease.Subscribe(this, [] {
        if (SirenAlarmBike* siren = Siren()) siren->SetIsSirenAlarmOn(false);
    });
    // Asked just once, so a normal run must have set its Instance before the HUD is created.
    if (NormalGamePlay::Instance && moveBalanceTutorial) SetUpBalancing();
}

void HUD::SetUpBalancing() {
    moveBalancePanel = NormalGamePlay::Instance->moveBalancePanel;
    moveBalancePanel->OnFailed.Subscribe(this, [this] { OnMoveFailed.Raise(); });
    moveBalanceTutorial->Deactivate();
    // Ends the halt that ShowMoveBalanceTutorial began. The user counts as knowing the balance
    // only when the tutorial is done, not when it is shown.
    moveBalanceTutorial->OnDone.Subscribe(this, [] {
        GameController::Instance->ResumeEverything();
        User::CurrentUser->SetDoesKnowMoveBalance(true);
    });
}

void HUD::SetBikeInfo(const BikeInfo& bikeInfo) {
    brakeButton->Reset(bikeInfo);
    hornButton->Reset(bikeInfo);
}

void HUD::ShowControlsOnFoot() {
    for (const auto& object : bikeObjects) object->Hide();
    for (const auto& object : onFootObjects) object->Show();
}

void HUD::SetObjectsShown(bool isShown) {
    for (const auto& object : hudObjects) object->SetShown(isShown);
}

void HUD::SetDistanceCovered(float metres) {
    distanceCovered = metres;
    const int rounded = RoundToInt(metres);
    // The text is built again only when the whole metre changes: 12.2 and 12.4 both give 12 and
    // leave it alone, 12.6 gives 13. Since shownMetres starts at -1, a first distance of 0 is
    // written too.
    if (std::exchange(shownMetres, rounded) != rounded)
        distanceText->SetText(Format(distanceFormat, MathHelper::GetStringWithComma(rounded)));
}

void HUD::ShowMoveBalanceTutorial() {
    GameController::Instance->StopEverything();
    moveBalanceTutorial->Activate();
}

// Needs the panel that SetUpBalancing takes from the normal run.
void HUD::ActivateMovePanel() {
    moveBalancePanel->Activate();
}

void HUD::DeactivateMovePanel() {
    moveBalancePanel->Deactivate();
}

// Only the height counts. With a dragLength of 30 and a start at y 100, a move to 125 does
// nothing, and one to 131 is a rise of 31 and raises Up.
void HUD::Touched(Vector2 position, TouchEvent touchEvent) {
    if (touchEvent == TouchEvent::Touched) touchStartPos = position;
    if (touchEvent == TouchEvent::Detouched) touchStartPos.reset();
    if (touchEvent != TouchEvent::Moved || !touchStartPos) return;
    const float rise = position.y - touchStartPos->y;
    if (std::abs(rise) < dragLength) return;
    // Forgetting the start makes the remaining moves of this drag return early, so one drag gives
    // at most one gesture.
    touchStartPos.reset();
    OnGesture.Raise(rise > 0 ? Directions4::Up : Directions4::Down);
}

void HUD::HornButton_Click() {
    // Raised before the siren is read, so that a change a listener makes during the call already
    // shows in the button below.
    OnHornButtonClick.Raise();
    const SirenAlarmBike* siren = Siren();
    if (!siren) return;
    if (siren->IsSirenAlarmOn()) {
        hornButton->BrakeButton_Hold();
    } else {
        hornButton->BrakeButton_Release();
    }
}

}  // namespace zarvo
