/*
 * Keeps a marker over the passenger's head, with a ring and a text for the metres he still has to
 * ride. Activate picks the passenger, and LateUpdate works out the rest from his own counters, so
 * nobody has to report progress here.
 */
#include "ride/indicators/hichhiker_remaining_distance_indicator.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ride/hud/hud.h"
#include "ride/passengers/companion.h"
#include "ride/stunts/move_balance_panel.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/strings.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(HichhikerRemainingDistanceIndicator);

constexpr int kMetresPerKilometre = 1000;
constexpr Vector3 kAboveHead{-0.2f, 0.4f, 0};

void HichhikerRemainingDistanceIndicator::Describe(Schema& schema) {
    schema.Field("circleImage", circleImage);
    schema.Field("remainingText", remainingText);
    schema.Field("remainingMeterFormat", remainingMeterFormat);
    schema.Field("remainingKMFormat", remainingKMFormat);
}

void HichhikerRemainingDistanceIndicator::Activate(Companion& passenger) {
    companion = &passenger;
    // The companion is kept even when the marker stays hidden, so HasCompanion is also true for a
    // passenger whose metres do not count.
    GetNode().SetShown(!passenger.donotCountMeters && passenger.totalMeters > 0);
}

void HichhikerRemainingDistanceIndicator::Deactivate() {
    GetNode().Hide();
}

void HichhikerRemainingDistanceIndicator::LateUpdate() {
    if (!companion || !Environment::Instance) return;

    // It would cover the balance needle.
    const Ref<MoveBalancePanel> needle = HUD::Instance->moveBalancePanel;
    // Opacity leaves the shown state that Activate chose untouched, so the marker comes back by
    // itself when the panel closes.
    GetNode().SetOpacity(needle && needle->IsActive() ? 0 : 1);

    // With a ride of 300 m, 200 m left at hopping on and 50 m covered since, 150 m are left and
    // the ring is half full. The max keeps an overshoot from going below 0.
    const int left = std::max(0, companion->remainingMeters - companion->DistanceCovered());
    circleImage->SetFill(static_cast<float>(left) / static_cast<float>(companion->totalMeters));
    remainingText->SetText(DistanceText(left));
    const Vector2 place =
        Environment::Instance->GetScreenPos(companion->topOfHeadTransform->Position() + kAboveHead);
    GetNode().SetLocalPosition({place.x, place.y, 0});
}

std::string HichhikerRemainingDistanceIndicator::DistanceText(int metres) const {
    if (metres <= kMetresPerKilometre)
        return Format(remainingMeterFormat, MathHelper::GetStringWithComma(metres));
    // 1000 m is still written in metres. 1500 m becomes 1.5 and is shown as 1/5, with the slash as
    // the decimal mark.
    const std::string kilometres = Format("{:.1f}", static_cast<float>(metres) / kMetresPerKilometre);
    return Format(remainingKMFormat, ReplaceAll(kilometres, ".", "/"));
}

}  // namespace zarvo
