#pragma once

#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "shell/scenes/scene_base.h"
#include "storyscene/hook_order.h"
#include "storyscene/walk/wind_type.h"

namespace zarvo {

class InteractivePoint;
class Story_AmbientSfx;
class Story_Bike;
class Story_BlackLoading;
class Story_Camera;
class Story_CharacterMove;
class Story_Input;
class Story_Pause;
class Story_ShopPage;
class Story_Sky;

struct BuyItem;
struct ConversationData;

// The controller of the walk-around scene. Whatever must not be walked away from freezes the courier when it
// starts and unfreezes him when it ends; he is free again once the last of them has ended.
class Story_GamePlay final : public SceneBase {
public:
    enum class CharacterState { Freeze, Free };

    static inline platform::Ref<Story_GamePlay> Instance;

    void Describe(platform::Schema& schema) override;

    // --- The courier

    bool CanMove() const { return CurrentChracterState == CharacterState::Free; }
    void FreezeCharacter();
    void UnFreeze();
    void CharacterLookAtPoint(platform::Vector3 position);
    void PlayerGoToPos(platform::Vector3 position, platform::Callback<> end);
    void EndPlayerGoToPos();

    // --- The place

    // Moves the courier, the camera and the bike to where the current check point plays.
    void RefreshEnv();
    void RefreshEnvBehindBlackPage(platform::Callback<> end);
    platform::Vector3 GetDefaultPos(platform::Vector3 usual) const;

    // The camera looks up while a night passes.
    void GoSkyCycle();

    // --- Pages. Texts are in display order.

    void Pause();
    void UnPause();
    bool IsPaused() const;
    static void LeaveForMainMenu();
    void ShowMessage(const std::string& line1, const std::string& line2, platform::Callback<> end = {});
    void AskMessage(const std::string& line1, const std::string& line2, platform::Callback<bool> result);
    void ShowShop(const BuyItem& item, platform::Callback<bool> end);
    void PlayConversation(const ConversationData& data);
    void PlayAdditive(const std::string& name, const std::string& startText, const std::string& endText,
                      platform::Callback<> end);

    // --- Serving interactive points

    // `isAuto` for a point that the courier has walked into: it is served where he stands, without a freeze.
    void SetCurrentZone(InteractivePoint& zone, bool isAuto);
    void SelectCurrentZone();
    void DoCurrentZoneJob(int index);
    void SetNullCurrentZone(InteractivePoint& zone);
    void ActiveZoneJobIsDone(InteractivePoint& zone);

    platform::Ref<Story_CharacterMove> MyCharacter;
    platform::Ref<Story_Camera> MyCamera;
    platform::Ref<Story_BlackLoading> BlackLoading;
    platform::Ref<Story_Bike> Bike;
    platform::Ref<Story_AmbientSfx> Ambient;
    platform::DisplayText goToShopQuestion;

    bool IsRaining = false;
    platform::Event<bool> OnChangeRain;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void Update() override;

    void ShowControlsIfFree();
    void ServeCurrentZone();

    platform::Ref<Story_Input> input;
    platform::Ref<Story_Pause> pause;
    platform::Ref<Story_Sky> sky;
    platform::Ref<Story_ShopPage> ShopPage;
    WindType CurrentTypeWind = WindType::None;

    std::vector<CharacterState> lastCharacterState;
    CharacterState CurrentChracterState = CharacterState::Free;
    platform::Ref<InteractivePoint> CurrentPoint;
    bool PlayerGoingToPos = false;
};

}  // namespace zarvo
