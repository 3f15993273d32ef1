/*
 * Refills the users list in Activating, reusing the rows made earlier and adding only those that
 * are lacking. A press on a row or on the new user button closes the window and then hands over to
 * GameController, which loads or registers the player.
 */
#include "shell/players/users_list_window.h"

#include "platform/content/schema.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/players/user_button.h"

namespace zarvo {

REGISTER_COMPONENT(UsersListWindow);

void UsersListWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("contentTransform", contentTransform);
    schema.Field("buttonTemplate", buttonTemplate);
    schema.Field("currentString", currentString);
    schema.Field("selected", selected);
    schema.Field("unselected", unselected);
    schema.Action("NewUser_Click", [this] { NewUser_Click(); });
}

void UsersListWindow::Activating() {
    const std::vector<std::string> names = User::GetUsersList();
    while (buttons.size() < names.size()) AddButton();
    // Rows are hidden, not removed: after 5 names, a list of 3 shows rows 0 to 2 and hides rows 3
    // and 4.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->GetNode().SetShown(i < names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Compares names as entered, so a current player must exist by now. The same string goes
        // to the button, whose click sends it to LoadUser.
        if (names[i] == User::CurrentUser->EnteredName()) {
            buttons[i]->SetName(names[i], selected, currentString);
        } else {
            buttons[i]->SetName(names[i], unselected, "");
        }
    }
}

void UsersListWindow::AddButton() {
    auto& button = buttonTemplate.Instantiate<UserButton>(&*contentTransform);
    button.OnClick.Subscribe(this, &UsersListWindow::button_OnClick);
    buttons.push_back(&button);
    button.GetNode().SetName("Player" + std::to_string(buttons.size()));
}

void UsersListWindow::button_OnClick(const std::string& username) {
    Deactivate();
    GameController::Instance->LoadUser(username);
}

void UsersListWindow::NewUser_Click() {
    Deactivate();
    GameController::Instance->RegisterNewUser();
}

}  // namespace zarvo
