#pragma once

#include "shell/scenes/scene_base.h"

namespace zarvo {

// The alley where the courier chooses what to carry.
class Alley1 final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;
};

}  // namespace zarvo
