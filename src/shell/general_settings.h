#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "shell/stores.h"

namespace zarvo {

// The game's addresses in the world outside: its pages in the app stores and on social networks.
class GeneralSettings final : public platform::Component {
public:
    static inline platform::Ref<GeneralSettings> Instance;

    void Describe(platform::Schema& schema) override;

    // The record of this build's store; null, and logged, when there is none.
    const StoreSpecificSettings* StoreSpecificSetting() const;

    void OpenRateWindow() const;
    void OpenRatePage(std::string_view bundleId) const;

    std::string facebookUrl;
    std::string instagramUrl;
    std::string telegramUrl;
    std::string SupportEmail;
    std::string ContactEmailSubject;

private:
    void OnCreate() override { Instance = this; }

    std::vector<StoreSpecificSettings> storeSpecificSettings;
    std::string myketCommentLink;       // {0} is a package identifier
    std::string cafeBazaarDetailsLink;  // likewise
};

}  // namespace zarvo
