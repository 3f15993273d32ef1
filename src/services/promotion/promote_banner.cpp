/*
 * Fills the banner window from a copy of the banner's data and sends clicks to PromoteSystem.
 * Refresh chooses the button's wording, once when the banner is shown and again after each click.
 */
#include "services/promotion/promote_banner.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/downloads/show_picture.h"
#include "services/promotion/promote_system.h"

namespace zarvo::TovikPT {

REGISTER_COMPONENT(PromoteBanner);

void PromoteBanner::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("bannerImg", bannerImg);
    schema.Field("descText", descText);
    schema.Field("buttonText", buttonText);
    schema.Field("buttonObj", buttonObj);
    schema.Field("claimedText", claimedText);
    schema.Action("OnClick", [this] { OnClick(); });
}

void PromoteBanner::ShowBanner(const BannerInfo& info, bool top) {
    banner = info;
    ShowPicture(*bannerImg, top ? banner.topImage : banner.image);
    descText->SetText(banner.bannerDesc);
    // A banner for something still to come has nothing to open, so its button is hidden.
    buttonObj->SetShown(banner.bannerType != BannerInfo::Type::ComingSoon);
    Refresh();
    Activate();
}

void PromoteBanner::Refresh() {
    const bool isClaimed = banner.bannerType == BannerInfo::Type::FreeCoin && banner.IsClaimed();
    buttonText->SetText(isClaimed ? claimedText.Shaped() : banner.buttonText);
}

void PromoteBanner::OnClick() {
    PromoteSystem::Instance->OnBannerLinkClick();
    // The click may just have claimed the reward. This copy notices, because IsClaimed reads the
    // settings and not a member.
    Refresh();
}

}  // namespace zarvo::TovikPT
