#pragma once

#include "platform/core/event.h"
#include "ride/windows/pause_window.h"
#include "shell/windows/window_base.h"

namespace platform {
class Text;
}  // namespace platform

namespace zarvo {

class MorgageNotifier;

// Shows the statistics of the run that has ended, and reports what the player wants next.
class GameOverMenu final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    platform::Event<PauseWindow::PauseAction> OnAction;

private:
    void Activating() override;

    platform::Ref<platform::Text> distanceText;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> timeText;
    platform::Ref<platform::Text> wheelieText;
    platform::Ref<platform::Text> brakeText;
    platform::Ref<platform::Text> questsText;
    platform::Ref<MorgageNotifier> morgageNotifier;
};

}  // namespace zarvo
