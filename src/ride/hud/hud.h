#pragma once

#include <optional>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "ride/hud/hud_input.h"
#include "ride/hud/touch_pad.h"

namespace platform {
class Text;
}  // namespace platform

namespace zarvo {

struct BikeInfo;
class ChargingButton;
class HichhikerRemainingDistanceIndicator;
class MoveBalancePanel;
class MoveBalanceTutorial;

// The controls of a run, which it turns into events, and the run's distance.
class HUD final : public platform::Component {
public:
    static inline platform::Ref<HUD> Instance;

    void Describe(platform::Schema& schema) override;

    void Activate() { SetObjectsShown(true); }
    void Deactivate() { SetObjectsShown(false); }

    float DistanceCovered() const { return distanceCovered; }
    void SetDistanceCovered(float metres);

    // Fits the brake's charge to the bike that is ridden.
    void SetBikeInfo(const BikeInfo& bikeInfo);

    // On foot there is no brake and no horn, and the wheelie button sprints.
    void ShowControlsOnFoot();

    // Holds the game until the player has read it.
    void ShowMoveBalanceTutorial();
    void ActivateMovePanel();
    void DeactivateMovePanel();

    platform::Event<> OnPauseClick;
    platform::Event<Directions4> OnGesture;
    platform::Event<ButtonActionState> OnFastButtonAction;
    platform::Event<ButtonActionState> OnBrakeButtonAction;
    platform::Event<ButtonActionState> OnCrashButtonAction;
    platform::Event<ButtonActionState> OnGetHitButtonAction;
    platform::Event<ButtonActionState, int> OnMoveButtonAction;
    platform::Event<> OnHornButtonClick;
    platform::Event<> OnMoveFailed;

    platform::Ref<HichhikerRemainingDistanceIndicator> distanceIndicator;
    platform::Ref<MoveBalancePanel> moveBalancePanel;  // only in a normal run

private:
    void OnCreate() override;
    void SetUpBalancing();
    void SetObjectsShown(bool isShown);
    void Touched(platform::Vector2 position, TouchEvent touchEvent);
    void HornButton_Click();

    platform::Ref<TouchPad> touchPad;
    float dragLength = 30;
    platform::Ref<platform::Text> distanceText;
    platform::DisplayText distanceFormat;
    std::vector<platform::Ref<platform::Node>> hudObjects;
    std::vector<platform::Ref<platform::Node>> bikeObjects;
    std::vector<platform::Ref<platform::Node>> onFootObjects;
    platform::Ref<MoveBalanceTutorial> moveBalanceTutorial;
    platform::Ref<platform::Node> debugObjects;
    platform::Ref<ChargingButton> brakeButton;
    platform::Ref<ChargingButton> hornButton;

    std::optional<platform::Vector2> touchStartPos;  // until the touch has made its one gesture
    float distanceCovered = 0;
    int shownMetres = -1;
};

}  // namespace zarvo
