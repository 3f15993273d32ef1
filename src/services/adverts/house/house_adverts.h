#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/video/video_clip.h"
#include "services/adverts/native_advert.h"

namespace zarvo {

// The game's own adverts, by the zone or placement that they fill.
struct HouseAdverts {
    void Describe(platform::Schema& schema) {
        schema.Field("films", films);
        schema.Field("natives", natives);
    }

    // Null when none is listed for the place.
    const NativeAdvert* PickNative(const std::string& place) const {
        const auto listed = natives.find(place);
        if (listed == natives.end() || listed->second.empty()) return nullptr;
        return &platform::Random::Pick(listed->second);
    }

    std::map<std::string, platform::VideoClip> films;
    std::map<std::string, std::vector<NativeAdvert>> natives;
};

}  // namespace zarvo
