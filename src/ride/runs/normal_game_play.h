#pragma once

#include <string>

#include "platform/content/template.h"
#include "ride/hud/hud_input.h"
#include "ride/runs/bike_gameplay.h"

namespace zarvo {

class BikeHeroController;
class MoveBalancePanel;
class NormalHeroController;
struct StoryTriggerAction;

// The endless run through a city, with its stunt moves.
class NormalGamePlay final : public BikeGameplay {
public:
    static inline platform::Ref<NormalGamePlay> Instance;

    void Describe(platform::Schema& schema) override;
    void HUDLoaded() override;

    platform::Ref<NormalHeroController> heroController;
    platform::Ref<MoveBalancePanel> moveBalancePanel;

private:
    void OnCreate() override;
    void PrepareBike(BikeHeroController& hero) override;
    int NearMissCoins() const override;
    bool EntersInARush() const override;
    void WheelieButton(bool isPressed) override;
    void BrakeButton(bool isPressed) override;
    void HeroStopped() override;
    void GameOver() override;

    void MoveRequested(int moveNumber);
    void MoveButton(ButtonActionState state, int moveNumber);

    // The story's scene at a stop or a crash; the game over follows it.
    void DoTheActions();
    void Do(const StoryTriggerAction& action);
    void StartConversation(const platform::Template& conversation);
    void ConversationDone();
    void ActualGameOver();

    platform::Template phoneConversationTemplate;
    std::string companionName;  // of the passenger whom this round's trigger added
};

}  // namespace zarvo
