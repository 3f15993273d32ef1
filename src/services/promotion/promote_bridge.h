#pragma once

#include <vector>

#include "platform/core/component.h"

namespace zarvo::TovikPT {

class PromoteBanner;
class PromoteStore;
struct BannerInfo;
struct GameInfo;

// The promotion's banner and store, laid out for one orientation of the screen.
class PromoteBridge final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Deactive();
    void ActiveBanner(const BannerInfo& info);
    void ActiveStore(const BannerInfo& info, const std::vector<GameInfo>& games);

private:
    platform::Ref<PromoteBanner> banner;
    platform::Ref<PromoteStore> store;
};

}  // namespace zarvo::TovikPT
