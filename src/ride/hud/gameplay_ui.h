#pragma once

#include <string>

#include "ride/hud/hud_scene.h"
#include "ride/windows/pause_window.h"

namespace zarvo {

class MapIndicatorPanel;
class PhoneIndicator;
class StartOffersWindow;
class StoryItemsNeededWindow;
class StoryPanel;

// The HUD scene of the normal run and the chase. It adds the start windows and the phone.
class GameplayUI final : public HudScene {
public:
    static inline platform::Ref<GameplayUI> Instance;

    void Describe(platform::Schema& schema) override;
    void ShowGoalAtStart() override;
    void ShowStoryPanel();

    // Rings until the player answers; then the rider picks up. The name is in display order.
    void Phone(const std::string& callerName);

    // When set, Restart plays this scene instead of a new run.
    std::string movieScene;

private:
    void OnCreate() override;
    void Begin() override;
    void Leave(PauseWindow::PauseAction action) override;
    void OffersClosed();
    void Restart();

    platform::Ref<StartOffersWindow> startOffersWindow;
    platform::Ref<StoryItemsNeededWindow> itemsNeededWindow;
    platform::Ref<StoryPanel> storyPanel;
    platform::Ref<PhoneIndicator> phoneIndicator;
    platform::Ref<MapIndicatorPanel> mapIndicatorPanel;
};

}  // namespace zarvo
