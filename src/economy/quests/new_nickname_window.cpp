/*
 * Shows a title, either that of the level handed to Announce or, when the window is opened without
 * one, the next title.
 */
#include "economy/quests/new_nickname_window.h"

#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "shell/players/nick_name_settings.h"

namespace zarvo {

REGISTER_COMPONENT(NewNicknameWindow);

void NewNicknameWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("nicknameText", nicknameText);
}

void NewNicknameWindow::Announce(int level) {
    announcedLevel = level;
    Activate();
    // Cleared again so that a later plain Activate does not repeat this level.
    announcedLevel = -1;
}

void NewNicknameWindow::Activating() {
    const NickNameSettings& titles = *NickNameSettings::Instance;
    nicknameText->SetText(announcedLevel < 0 ? titles.NextNickname().title
                                             : titles.NicknameOf(announcedLevel).title);
}

}  // namespace zarvo
