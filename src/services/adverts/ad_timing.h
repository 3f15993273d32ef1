#pragma once

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace zarvo {

// The daily cap on rewarded adverts, shared by all players on the device.
class AdTiming final : public platform::Component {
public:
    static inline platform::Ref<AdTiming> Instance;

    void Describe(platform::Schema& schema) override;

    bool CanPlay();
    void AdPlayed();
    // Starts the count afresh on a new day.
    void Refresh();
    void ShowLimitMessage() const;

    int LastDay() const;
    int AdCount() const;

private:
    void OnCreate() override { Instance = this; }
    void Start() override { Refresh(); }

    int LimitCount = 0;
    platform::DisplayText limitMessage;
};

}  // namespace zarvo
