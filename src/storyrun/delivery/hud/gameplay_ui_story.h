#pragma once

#include "platform/core/event.h"
#include "ride/hud/hud_scene.h"

namespace zarvo {

class DeliveryIndicator;
class PackagesIndicator;
class StoryPanel;
class TextBubble;

// The HUD scene of a delivery run: the parcels aboard, what people say, and the courier's controls on foot.
class GameplayUIStory final : public HudScene {
public:
    // What the courier on foot should do next.
    enum class Errand { WalkToDropOff, Deliver, WalkToBike, HopOn };

    static inline platform::Ref<GameplayUIStory> Instance;

    void Describe(platform::Schema& schema) override;

    void ShowStoryPanel();

    void ShowWalkingControls();
    void ShowErrand(Errand errand);
    void HideWalkingControls();

    // For when the rest of the HUD is away but the run goes on.
    void ShowPauseButton();

    platform::Event<> OnHopOnClick;
    platform::Event<> OnDeliverClick;

    platform::Ref<DeliveryIndicator> deliveryIndicator;
    platform::Ref<PackagesIndicator> packagesIndicator;
    platform::Ref<TextBubble> textBubble;

private:
    void OnCreate() override;
    void Begin() override;
    void Leave(PauseWindow::PauseAction action) override;

    platform::Ref<StoryPanel> storyPanel;
    platform::Ref<platform::Node> pauseButton;
    platform::Ref<platform::Node> walkingControls;  // holds the four below
    platform::Ref<platform::Node> dragHint;
    platform::Ref<platform::Node> deliverButton;
    platform::Ref<platform::Node> bikeMarker;
    platform::Ref<platform::Node> hopOnButton;
};

}  // namespace zarvo
