#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Button;
}

namespace zarvo {

class Conversation;
class DialogSide;
class MeAppearance;

// Plays a conversation on the road, line by line. A tap completes the line, or goes on to the next.
class Dialog final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void ShowConversation(Conversation& newConversation);
    void Screen_Click();

    platform::Event<> OnDone;

private:
    DialogSide& CurrentSide() const;
    void SayDialog();
    void FireEvent();

    std::array<platform::Ref<DialogSide>, 2> panels;  // left, right
    platform::Ref<platform::Button> skipButton;
    platform::Ref<MeAppearance> me;

    platform::Ref<Conversation> conversation;
    size_t dialogIndex = 0;
};

}  // namespace zarvo
