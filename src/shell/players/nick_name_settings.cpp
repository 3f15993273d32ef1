#include "shell/players/nick_name_settings.h"

#include "platform/content/schema.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(NickNameSettings);

void NickName::Describe(platform::Schema& schema) {
    schema.Field("title", title);
    schema.Field("points", points);
}

void NickNameSettings::Describe(platform::Schema& schema) {
    schema.Field("nicknames", nicknames);
    schema.Field("lastNickname", lastNickname);
    schema.Field("moveAvailableInLevel", moveAvailableInLevel);
}

const NickName& NickNameSettings::CurrentNickname() const {
    return nicknames.at(User::CurrentUser->Level());
}

const NickName& NickNameSettings::NextNickname() const {
    const int level = User::CurrentUser->Level();
    return level < LastLevel() ? nicknames[level + 1] : lastNickname;
}

int NickNameSettings::PointsNeededToNextNickname() const {
    return User::CurrentUser->Level() < LastLevel() ? NextNickname().points : -1;
}

}  // namespace zarvo
