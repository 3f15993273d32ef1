#pragma once

#include <string>

#include "platform/core/component.h"

namespace zarvo {

class AdditiveBase;

// Shows one sub-scene at a time over the street, with the black page hiding both changes.
class AdditiveSystem final : public platform::Component {
public:
    static inline platform::Ref<AdditiveSystem> Instance;

    // Ignored while another is showing. `end` runs once the sub-scene is gone, with the screen still black.
    void Show(const std::string& sceneName, const std::string& endText, platform::Callback<bool> end);
    void Hide(AdditiveBase& subScene, bool isDone);
    void AdditivieBaseLoaded(AdditiveBase& subScene);

    // Drops the sub-scene without a fade, and without telling whoever asked for it.
    void KillAllAdditives();

private:
    void OnCreate() override { Instance = this; }

    platform::Ref<AdditiveBase> CurrentObject;
    platform::Callback<bool> onEnd;
    std::string endTextLoading;
    bool IsShowing = false;
};

}  // namespace zarvo
