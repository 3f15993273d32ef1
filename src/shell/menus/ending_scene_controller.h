#pragma once

#include "shell/scenes/scene_base.h"

namespace zarvo {

// The end of the road story. After a while a tap leads on to the credits.
class EndingSceneController final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void Button_Click() const;

    float minWaitTime = 0;
    float startTime = 0;
};

}  // namespace zarvo
