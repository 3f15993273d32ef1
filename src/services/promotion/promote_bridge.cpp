/*
 * Passes calls on to the banner window and the store window of one screen orientation.
 */
#include "services/promotion/promote_bridge.h"

#include "platform/content/schema.h"
#include "services/promotion/promote_banner.h"
#include "services/promotion/promote_store.h"

namespace zarvo::TovikPT {

REGISTER_COMPONENT(PromoteBridge);

void PromoteBridge::Describe(platform::Schema& schema) {
    schema.Field("banner", banner);
    schema.Field("store", store);
}

void PromoteBridge::Deactive() {
    banner->Deactivate();
    store->Deactivate();
}

void PromoteBridge::ActiveBanner(const BannerInfo& info) {
    // False picks the banner's full picture; the store asks for the top one itself when it shows
    // its own banner.
    banner->ShowBanner(info, false);
}

void PromoteBridge::ActiveStore(const BannerInfo& info, const std::vector<GameInfo>& games) {
    store->Active(info, games);
}

}  // namespace zarvo::TovikPT
