#pragma once

#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace zarvo {

// The words and patterns from which amounts, times and distances are composed, all in display order.
class Formats final : public platform::Component {
public:
    static inline platform::Ref<Formats> Instance;

    void Describe(platform::Schema& schema) override;

    // Empty for less than a second.
    std::string GetTimeString(float totalSeconds) const;
    std::string GetDistanceString(float meters) const;

    platform::DisplayText coinsFormat;
    platform::DisplayText morgagesRemainedFormat;
    std::vector<platform::DisplayText> storyToGoTemplates;
    platform::DisplayText aboutString;
    platform::DisplayText meterString;
    platform::DisplayText kilometerString;
    platform::DisplayText hour;
    platform::DisplayText minute;
    platform::DisplayText second;
    platform::DisplayText andWord;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace zarvo
