/*
 * Fills one row of the users list and reports a press with the name given to SetName, not the
 * drawn text, since the row shows a prefix and the ShownName form instead of the plain name.
 */
#include "shell/players/user_button.h"

#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "text/player_name.h"

namespace zarvo {

REGISTER_COMPONENT(UserButton);

void UserButton::Describe(platform::Schema& schema) {
    schema.Field("text", text);
    schema.Field("image", image);
    schema.Action("Button_Click", [this] { OnClick.Raise(originalUsername); });
}

void UserButton::SetName(const std::string& username, platform::Picture sprite,
                         std::string_view displayTextAdding) {
    originalUsername = username;
    image->SetPicture(std::move(sprite));
    text->SetText(std::string(displayTextAdding) + ShownName(username));
}

}  // namespace zarvo
