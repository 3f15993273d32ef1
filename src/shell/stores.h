#pragma once

#include <string>

#include "platform/content/schema.h"

namespace zarvo {

// The app store that a build is made for.
enum class Stores { CafeBazaar, AppleAppStore, Myket };

// The game's pages in one app store.
struct StoreSpecificSettings {
    void Describe(platform::Schema& schema) {
        schema.Field("store", store);
        schema.Field("storeUrl", storeUrl);
        schema.Field("visitOurGamesUrl", visitOurGamesUrl);
        schema.Field("ratePageUrl", ratePageUrl);
    }

    Stores store = Stores::CafeBazaar;
    std::string storeUrl;
    std::string visitOurGamesUrl;
    std::string ratePageUrl;
};

}  // namespace zarvo
