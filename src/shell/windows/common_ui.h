#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace zarvo {

class MessageBox;
class MoreCoinsWindow;
class QuestDoneNotifier;
class RegisterNameWindow;
class UsersListWindow;

// Holds the windows that any scene may open. It lives as long as the game controller.
class CommonUI final : public platform::Component {
public:
    static inline platform::Ref<CommonUI> Instance;

    void Describe(platform::Schema& schema) override;

    // Says no to a purchase that wants more coins, and opens the more-coins window on its first page.
    void BuyCoins();
    // Tries the quest notice out on the text of any type of quest.
    void test();

    platform::Ref<QuestDoneNotifier> questDoneNotifier;
    platform::Ref<MoreCoinsWindow> moreCoinsWindow;
    platform::Ref<RegisterNameWindow> registerNameWindow;
    platform::Ref<UsersListWindow> usersListWindow;
    platform::Ref<MessageBox> messageBox;

private:
    platform::AudioClip refusedSound;

    void OnCreate() override { Instance = this; }
    void Start() override;
};

}  // namespace zarvo
