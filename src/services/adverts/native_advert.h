#pragma once

#include <string>

#include "platform/content/schema.h"
#include "platform/render/picture.h"

namespace zarvo {

// The parts of an advert that the game lays out itself. Its texts are as typed.
struct NativeAdvert {
    void Describe(platform::Schema& schema) {
        schema.Field("title", title);
        schema.Field("description", description);
        schema.Field("callToAction", callToAction);
        schema.Field("icon", icon);
        schema.Field("landscapeBanner", landscapeBanner);
        schema.Field("link", link);
    }

    std::string title;
    std::string description;
    std::string callToAction;
    platform::Picture icon;
    platform::Picture landscapeBanner;
    // Where a click leads; only the client uses it.
    std::string link;
};

}  // namespace zarvo
