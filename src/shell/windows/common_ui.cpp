/*
 * Gives scenes one place to reach the shared windows, through Instance and the public references.
 * The windows start out put away, and a caller opens the one it needs.
 */
#include "shell/windows/common_ui.h"

#include "economy/coins/more_coins_window.h"
#include "economy/quests/quest_done_notifier.h"
#include "economy/quests/quest_settings.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "shell/players/register_name_window.h"
#include "shell/players/users_list_window.h"
#include "shell/windows/message_box.h"

namespace zarvo {

REGISTER_COMPONENT(CommonUI);

void CommonUI::Describe(platform::Schema& schema) {
    schema.Field("registerNameWindow", registerNameWindow);
    schema.Field("usersListWindow", usersListWindow);
    schema.Field("messageBox", messageBox);
    schema.Field("moreCoinsWindow", moreCoinsWindow);
    schema.Field("questDoneNotifier", questDoneNotifier);
    schema.Field("refusedSound", refusedSound);
    schema.Action("test", [this] { test(); });
}

void CommonUI::Start() {
    // Anything opened before this runs is closed again here. The message box raises its OnClose at
    // this point although nobody has seen it.
    questDoneNotifier->Deactivate();
    registerNameWindow->Deactivate();
    usersListWindow->Deactivate();
    messageBox->Deactivate();
    moreCoinsWindow->Deactivate();
}

void CommonUI::BuyCoins() {
    platform::Mixer::Play(refusedSound);
    moreCoinsWindow->Activate(0);
}

void CommonUI::test() {
    const auto& types = QuestSettings::Instance->Types();
    // The entries are pairs, so an iterator is moved on to a random position and the settings are
    // taken from the second half. There must be at least one type.
    const QuestTypeSettings& type = std::next(types.begin(), platform::Random::Index(types.size()))->second;
    questDoneNotifier->Activate(type.descText);
}

}  // namespace zarvo
