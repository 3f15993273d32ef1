#pragma once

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

    // Opens the more-coins window on its first page.
    void BuyCoins();
    // Tries the quest notice out on the text of any type of quest.
    void test();

    platform::Ref<QuestDoneNotifier> questDoneNotifier;
    platform::Ref<MoreCoinsWindow> moreCoinsWindow;
    platform::Ref<RegisterNameWindow> registerNameWindow;
    platform::Ref<UsersListWindow> usersListWindow;
    platform::Ref<MessageBox> messageBox;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
};

}  // namespace zarvo
