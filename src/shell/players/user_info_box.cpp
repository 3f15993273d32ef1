/*
 * Shows the current player's name in one of two texts and blanks the other, so that a name is
 * never drawn twice. A press opens the users list through CommonUI.
 */
#include "shell/players/user_info_box.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "shell/players/user.h"
#include "shell/players/users_list_window.h"
#include "shell/windows/common_ui.h"

namespace zarvo {

REGISTER_COMPONENT(UserInfoBox);

void UserInfoBox::Describe(platform::Schema& schema) {
    schema.Field("usernameTextFA", usernameTextFA);
    schema.Field("usernameTextEN", usernameTextEN);
    schema.Action("ChangeUser_Click", [] { CommonUI::Instance->usersListWindow->Activate(); });
    schema.Action("Selected", [](const std::string& username) { platform::Log("{} selected", username); });
}

void UserInfoBox::Start() {
    // With no current player both texts stay as they were.
    if (!User::CurrentUser) return;
    const User& user = *User::CurrentUser;
    usernameTextFA->SetText(user.HasEnglishName() ? "" : user.FriendlyName());
    usernameTextEN->SetText(user.HasEnglishName() ? user.Name() : "");
}

}  // namespace zarvo
