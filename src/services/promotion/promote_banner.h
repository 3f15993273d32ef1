#pragma once

#include "platform/content/display_text.h"
#include "services/promotion/promotion_list.h"
#include "shell/windows/window_base.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo::TovikPT {

// Shows the promotion's banner: in a window of its own, or with its `top` picture at the head of the store.
class PromoteBanner final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void ShowBanner(const BannerInfo& info, bool top);
    void Refresh();
    void OnClick();

private:
    platform::Ref<platform::Image> bannerImg;
    platform::Ref<platform::Text> descText;
    platform::Ref<platform::Text> buttonText;
    platform::Ref<platform::Node> buttonObj;
    platform::DisplayText claimedText;

    BannerInfo banner;
};

}  // namespace zarvo::TovikPT
