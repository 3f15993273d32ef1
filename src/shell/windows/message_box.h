#pragma once

#include <string>

#include "shell/windows/window_base.h"
#include "text/text_messages.h"

namespace platform {
class Text;
}

namespace zarvo {

// The shared window for a message or a yes/no question. Texts are in display order. It closes before a
// completion runs, so a completion may open it again.
class MessageBox final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void Show(const std::string& message, platform::Callback<> done = {});
    void Show(TextMessages message, platform::Callback<> done = {});
    void Ask(const std::string& message, platform::Callback<> yes, platform::Callback<> no = {});
    void Ask(TextMessages message, platform::Callback<> yes, platform::Callback<> no = {});

    void CloseButton_Click() override { Answer(noMethod); }

private:
    void Open(const std::string& message, bool isQuestion, platform::Callback<> yes, platform::Callback<> no);
    void Answer(platform::Callback<> completion);

    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Node> questionLayout;
    platform::Ref<platform::Node> messageLayout;
    platform::Callback<> yesMethod;
    platform::Callback<> noMethod;
};

}  // namespace zarvo
