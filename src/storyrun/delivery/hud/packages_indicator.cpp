/*
 * Shows the parcels aboard as slots that count down the distance ridden. A parcel first counts
 * down to its drop-off; then it falls due, turns red and counts down a second distance, the
 * delivery window. If that runs out too, the parcel is removed and OnPackageLost is raised.
 * DistanceCovered drives all of this, and readyPackageIndex tells which stage applies.
 */
#include "storyrun/delivery/hud/packages_indicator.h"

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "storyrun/delivery/story_mode_game_play.h"

namespace zarvo {
namespace {

constexpr platform::Color kDueColor{1, 0, 0, 1};
constexpr float kGoOutDelaySeconds = 1;

}  // namespace

REGISTER_COMPONENT(PackageSlot);
REGISTER_COMPONENT(PackagesIndicator);

void PackageSlot::Describe(platform::Schema& schema) {
    schema.Field("icon", icon);
    schema.Field("backImage", backImage);
    schema.Field("fill", fill);
    schema.Field("myAnimator", myAnimator);
    schema.Field("DefaultColor", DefaultColor);
}

bool PackageSlot::IsInUse() const {
    // The node's visibility is the only record of use, so hiding a slot frees it.
    return GetNode().IsShown();
}

void PackageSlot::Load(const platform::Picture& kind, float distance) {
    // The slot may still be red from an earlier parcel that fell due.
    backImage->SetColor(DefaultColor);
    icon->SetPicture(kind);
    StartCountdown(distance);
    GetNode().Show();
}

void PackageSlot::FallDue(float deliveryWindow) {
    backImage->SetColor(kDueColor);
    myAnimator->SetTrigger("Alarm");
    StartCountdown(deliveryWindow);
}

void PackageSlot::StartCountdown(float distance) {
    // Both are set, as the fill needs the full distance as well as what is left. An overshoot from
    // the stage before is not carried over.
    distanceLeft = defaultDistance = distance;
    fill->SetFill(0);
}

float PackageSlot::CountDown(float distance) {
    distanceLeft -= distance;
    // With a distance of 100, riding 30 leaves 70 and fills 0.3. A distance of 0 counts as full,
    // which avoids a division by zero.
    fill->SetFill(defaultDistance > 0 ? 1 - distanceLeft / defaultDistance : 1);
    return distanceLeft;
}

void PackagesIndicator::Describe(platform::Schema& schema) {
    schema.Field("template", slotTemplate);
    schema.Field("emptySlots", emptySlots);
    schema.Field("icons", icons);
    schema.Field("myAnimator", myAnimator);
    schema.Field("alarmTextBubble", alarmTextBubble);
    schema.Field("alarmSound", alarmSound);
    schema.Field("lostSound", lostSound);
}

void PackagesIndicator::OnCreate() {
    Init(kCapacity);
}

void PackagesIndicator::Init(int maxCount) {
    alarmTextBubble->Hide();
    for (int i = 0; i < maxCount; ++i) {
        platform::Node& slot = slotTemplate.Instantiate(emptySlots.at(i)->Parent());
        // The first slot keeps the template's name and the later ones get 1, 2 and so on after it.
        if (i > 0) slot.SetName(slot.Name() + std::to_string(i));
        slot.SetLocalPosition(emptySlots[i]->LocalPosition());
        slot.Hide();
        slots.push_back(&slot.Require<PackageSlot>());
    }
}

// Takes the first free slot and returns its index, which RemovePackage expects later, or -1 when
// the slots are full.
int PackagesIndicator::AddPackage(PackageTypes type, float distance) {
    for (int i = 0; i < kCapacity; ++i) {
        if (slots[i]->IsInUse()) continue;
        slots[i]->Load(icons.at(static_cast<size_t>(type)), distance);
        myAnimator->SetBool("In", true);
        return i;
    }
    return -1;
}

void PackagesIndicator::RemovePackage(int index) {
    slots.at(index)->GetNode().Hide();
    HideAlarm();
    // The panel leaves only if no slot is in use a second later, so a parcel picked up meanwhile
    // keeps it in.
    Invoke(kGoOutDelaySeconds, &PackagesIndicator::CheckForGoingOut);
    if (index == readyPackageIndex) readyPackageIndex = -1;
}

void PackagesIndicator::HideAlarm() {
    alarmTextBubble->Hide();
}

void PackagesIndicator::CheckForGoingOut() {
    if (std::ranges::none_of(slots, [](const auto& slot) { return slot->IsInUse(); })) {
        myAnimator->SetBool("In", false);
    }
}

void PackagesIndicator::DistanceCovered(float distance) {
    // While a parcel is due, only its window counts down and the others stand still.
    if (readyPackageIndex >= 0) {
        // Reaching exactly 0 loses a due parcel, while one still on its way falls due only below
        // 0.
        if (slots[readyPackageIndex]->CountDown(distance) > 0) return;
        // The slot is freed and the ready index cleared before the event, so a listener can add a
        // parcel at once.
        RemovePackage(readyPackageIndex);
        platform::Mixer::Play(lostSound);
        return OnPackageLost.Raise();
    }
    for (int i = 0; i < kCapacity; ++i) {
        if (slots[i]->IsInUse() && slots[i]->CountDown(distance) < 0) FallDue(i);
    }
}

void PackagesIndicator::FallDue(int index) {
    readyPackageIndex = index;
    slots[index]->FallDue(StoryModeGamePlay::Instance->Params().dropOffColorDistances[0]);
    // Only x changes, which lines the bubble up with the slot and keeps its height.
    alarmTextBubble->SetLocalX(slots[index]->GetNode().LocalPosition().x);
    alarmTextBubble->Show();
    platform::Mixer::Play(alarmSound);
}

}  // namespace zarvo
