/*
 * Shows an offer with its price and reports the outcome through a callback. Ask stores the
 * callback and the price, then opens the page; buying or cancelling ends in Answer, which closes
 * it and reports true or false. Decorative nodes turn while the page updates.
 */
#include "storyscene/pages/story_shop_page.h"

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/strings.h"
#include "shell/players/user.h"
#include "text/display_order.h"

namespace zarvo {

REGISTER_COMPONENT(Story_ShopPage);

void Story_ShopPage::Describe(platform::Schema& schema) {
    schema.Field("iconImage", iconImage);
    schema.Field("textTitle", textTitle);
    schema.Field("textPrice", textPrice);
    schema.Field("priceFormat", priceFormat);
    schema.Field("sfx", sfx);
    schema.Field("sparklesTransform", sparklesTransform);
    schema.Field("rotateSpeed", rotateSpeed);
    schema.Action("OnBuyClick", [this] { OnBuyClick(); });
    schema.Action("OnCancelClick", [this] { OnCancelClick(); });
}

void Story_ShopPage::Ask(const platform::Picture& icon, const std::string& title, int coins,
                         platform::Callback<bool> onResult) {
    // A callback still waiting from an earlier Ask is replaced without being called.
    end = std::move(onResult);
    price = coins;
    iconImage->SetPicture(icon);
    // The break is put in before shaping, so "Red$box" reaches ShapeForDisplay as two lines.
    textTitle->SetText(ShapeForDisplay(ReplaceAll(title, "$", "\n")));
    textPrice->SetText(platform::Format(priceFormat, MathHelper::GetStringWithComma(price)));
    GetNode().Show();
}

void Story_ShopPage::Deactive() {
    GetNode().Hide();
}

void Story_ShopPage::OnBuyClick() {
    User::CurrentUser->Buy(price, [this] {
        platform::Mixer::Play(sfx);
        Answer(true);
    });
}

void Story_ShopPage::Answer(bool isPaid) {
    Deactive();
    // The member is emptied before the call, so the callback can open a new offer through Ask
    // without its callback being wiped afterwards.
    std::exchange(end, nullptr)(isPaid);
}

void Story_ShopPage::Update() {
    // Scaling by the frame time keeps the speed even: 90 degrees a second over a 0.02 s frame
    // turns 1.8 degrees.
    for (const platform::Ref<platform::Node>& sparkle : sparklesTransform)
        sparkle->Rotate(rotateSpeed * platform::Time::Delta());
}

}  // namespace zarvo
