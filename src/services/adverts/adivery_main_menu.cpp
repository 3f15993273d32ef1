/*
 * Requests a native advert at the start and shows a button for it once it is there. Start hides
 * the button and schedules Init, Init asks the client to load, and Loaded fills in the title and
 * icon. The advert is not kept here: Loaded and OnPelnoClick each look it up by PelnoAdID, so a
 * click is recorded for whatever the client holds at that time.
 */
#include "services/adverts/adivery_main_menu.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/adverts/adivery_client.h"
#include "services/adverts/native_advert.h"
#include "shell/helpers/math_helper.h"
#include "text/display_order.h"
#include "text/persian_char.h"

namespace zarvo {
namespace {

constexpr float kInitDelaySeconds = 0.1f;

// A failed load is only logged, so the button stays hidden as Start left it.
void LogError(const std::string& message) {
    platform::Log("Adivery native error! {}", message);
}

}  // namespace

REGISTER_COMPONENT(AdiveryMainMenu);

void AdiveryMainMenu::Describe(platform::Schema& schema) {
    schema.Field("PelnoAdID", PelnoAdID);
    schema.Field("PelnoButtonObj", PelnoButtonObj);
    schema.Field("PelnoButtonText", PelnoButtonText);
    schema.Field("PelnoButtonImage", PelnoButtonImage);
    schema.Field("LetterSize", LetterSize);
    schema.Action("OnPelnoClick", [this] { OnPelnoClick(); });
}

void AdiveryMainMenu::Start() {
    PelnoButtonObj->Hide();
    // A client that sets its Instance within this short delay is still found by Init.
    Invoke(kInitDelaySeconds, &AdiveryMainMenu::Init);
}

void AdiveryMainMenu::Init() {
    if (!AdiveryClient::Instance) return;
    platform::Log("Start init Adivery native");
    AdiveryClient::Instance->LoadNativeAd(PelnoAdID, {this, &AdiveryMainMenu::Loaded}, &LogError);
}

void AdiveryMainMenu::Loaded() {
    platform::Log("Adivery native loaded...");
    const NativeAdvert* advert = AdiveryClient::Instance->LoadedNativeAd(PelnoAdID);
    // The load callback carries no advert, so the lookup may give null; the button is then hidden,
    // and the title and icon must not be read.
    PelnoButtonObj->SetShown(advert != nullptr);
    if (!advert) return;
    platform::Log("Adivery native Loaded");
    PelnoButtonText->SetText(ShapeForDisplay(advert->title));
    PelnoButtonImage->SetPicture(advert->icon);
}

void AdiveryMainMenu::OnPelnoClick() {
    AdiveryClient& client = *AdiveryClient::Instance;
    if (const NativeAdvert* advert = client.LoadedNativeAd(PelnoAdID)) client.RecordClick(*advert);
}

std::string AdiveryMainMenu::changeLineOrder(const std::string& text, float width) const {
    // A width of 240 with the default LetterSize of 12 gives lines of 20. The text is broken as
    // given, before it is shaped.
    const int lineLength = platform::RoundToInt(width / static_cast<float>(LetterSize));
    return PersianChar::PersianDisplayText(MathHelper::BreakIntoLines(text, lineLength));
}

}  // namespace zarvo
