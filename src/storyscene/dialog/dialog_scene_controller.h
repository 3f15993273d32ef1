#pragma once

#include "platform/core/callback.h"
#include "platform/core/component.h"

namespace zarvo {

class Dialog;

// The controller of the Dialog scene, which opens over a run for the length of one conversation.
class DialogSceneController final : public platform::Component {
public:
    static constexpr const char* kSceneName = "Dialog";

    static platform::Callback<>& OnDoneMethod();

    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void ConversationDone();

    platform::Ref<Dialog> dialog;
};

}  // namespace zarvo
