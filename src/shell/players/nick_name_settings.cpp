/*
 * Looks up the title that follows a level and the experience it takes, with a separate last title
 * for players who have reached the end of the list.
 */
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

int NickNameSettings::CurrentLevel() {
    return User::CurrentUser->Level();
}

const NickName& NickNameSettings::NextNicknameOf(int level) const {
    return level < LastLevel() ? nicknames.at(level + 1) : lastNickname;
}

// With five titles the last level is 4: level 3 gives the points of entry 4, and level 4 gives -1,
// which ends the loop in User::EarnXp.
int NickNameSettings::PointsNeededAfter(int level) const {
    return level < LastLevel() ? NextNicknameOf(level).points : -1;
}

}  // namespace zarvo
