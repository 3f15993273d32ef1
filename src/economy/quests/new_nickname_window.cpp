#include "economy/quests/new_nickname_window.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "shell/players/nick_name_settings.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(NewNicknameWindow);

void NewNicknameWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("nicknameText", nicknameText);
    schema.Field("newMoveObject", newMoveObject);
}

void NewNicknameWindow::Activating() {
    const NickNameSettings& titles = *NickNameSettings::Instance;
    nicknameText->SetText(titles.NextNickname().title);
    newMoveObject->SetShown(std::ranges::count(titles.moveAvailableInLevel, User::CurrentUser->Level() + 1) >
                            0);
}

}  // namespace zarvo
