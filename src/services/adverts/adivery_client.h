#pragma once

#include <string>

#include "platform/core/component.h"

namespace zarvo {

struct NativeAdvert;

// What the game asks of its second advert network.
class AdiveryClient : public platform::Component {
public:
    static inline platform::Ref<AdiveryClient> Instance;

    struct Listener {
        // The placement and the reason.
        platform::Callback<const std::string&, const std::string&> onError;
        platform::Callback<const std::string&> onRewardedLoaded;
        // Whether the player earned the reward.
        platform::Callback<bool> onRewardedClosed;
    };

    virtual void Configure(const std::string& appId) = 0;
    virtual void AddListener(Listener listener) = 0;

    virtual void PrepareRewardedAd(const std::string& placement) = 0;
    virtual bool IsLoaded(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;

    // `failed` gets a message.
    virtual void LoadNativeAd(const std::string& placement, platform::Callback<> loaded,
                              platform::Callback<const std::string&> failed) = 0;
    // Null unless the placement's native advert is loaded.
    virtual const NativeAdvert* LoadedNativeAd(const std::string& placement) const = 0;
    virtual void RecordClick(const NativeAdvert& advert) = 0;

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace zarvo
