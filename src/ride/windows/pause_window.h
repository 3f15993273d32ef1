#pragma once

#include <vector>

#include "platform/core/event.h"
#include "shell/windows/window_base.h"

namespace platform {
class Text;
}  // namespace platform

namespace zarvo {

class QuestSlot;

// Shows the story's goal and the quests while the run is held, and reports what the player wants next.
class PauseWindow final : public WindowBase {
public:
    enum class PauseAction { Resume, Restart, MainMenu, Store };

    void Describe(platform::Schema& schema) override;

    platform::Event<PauseAction> OnAction;

private:
    void OnCreate() override;
    void Activating() override;

    platform::Ref<platform::Node> storyQuestObject;
    platform::Ref<platform::Text> storyQuestText;
    platform::Ref<platform::Text> storyQuestToGoText;
    std::vector<platform::Ref<QuestSlot>> questSlots;
};

}  // namespace zarvo
