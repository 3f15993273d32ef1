#pragma once

#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace zarvo {

// A level's title, and the experience that it needs.
struct NickName {
    void Describe(platform::Schema& schema);

    platform::DisplayText title;
    int points = 0;
};

// The titles that a player earns level by level, and the levels at which the stunt moves unlock.
class NickNameSettings final : public platform::Component {
public:
    static inline platform::Ref<NickNameSettings> Instance;

    void Describe(platform::Schema& schema) override;

    int LastLevel() const { return static_cast<int>(nicknames.size()) - 1; }
    // The current player's next title.
    const NickName& NextNickname() const { return NextNicknameOf(CurrentLevel()); }

    const NickName& NicknameOf(int level) const { return nicknames.at(level); }
    const NickName& NextNicknameOf(int level) const;
    // -1 at the last level.
    int PointsNeededAfter(int level) const;

    // By move number; entry 0 stands for no move.
    std::vector<int> moveAvailableInLevel;

private:
    void OnCreate() override { Instance = this; }
    static int CurrentLevel();

    std::vector<NickName> nicknames;
    NickName lastNickname;
};

}  // namespace zarvo
