#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zarvo {

// Which episodes of the walk-around story the current player has finished. It lives as long as the game.
class TovikData final : public platform::Component {
public:
    struct Episode {
        void Describe(platform::Schema& schema);
        bool IsDone() const;
        void SetIsDone(bool isDone) const;

        std::string Name;
    };

    static inline platform::Ref<TovikData> Instance;

    void Describe(platform::Schema& schema) override;

    bool CanPlay() const { return !Episodes.empty() && !Episodes.back().IsDone(); }

    std::vector<Episode> Episodes;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
};

}  // namespace zarvo
