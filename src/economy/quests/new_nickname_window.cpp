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

void NewNicknameWindow::Activating() {
    nicknameText->SetText(NickNameSettings::Instance->NextNickname().title);
}

}  // namespace zarvo
