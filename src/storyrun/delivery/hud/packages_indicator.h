#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace zarvo {

// One parcel on the HUD, with the countdown that it is on.
class PackageSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    bool IsInUse() const;
    void Load(const platform::Picture& kind, float distance);
    void FallDue(float deliveryWindow);

    // Gives the metres that are left, which may be below 0.
    float CountDown(float distance);

private:
    void StartCountdown(float distance);

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> backImage;
    platform::Ref<platform::Image> fill;
    platform::Ref<platform::Animator> myAnimator;
    platform::Color DefaultColor;

    float defaultDistance = 0;
    float distanceLeft = 0;
};

// The parcels aboard. Each is carried some way until it falls due, and is lost unless the courier then stops
// in time. While one is due the others wait.
class PackagesIndicator final : public platform::Component {
public:
    enum class PackageTypes { Box, Food };

    static constexpr int kCapacity = 3;

    void Describe(platform::Schema& schema) override;

    // Gives the parcel's slot; -1 when all are in use.
    int AddPackage(PackageTypes type, float distance);
    void RemovePackage(int index);
    void DistanceCovered(float distance);

    // The slot that is due, or -1.
    int HasReadyPackage() const { return readyPackageIndex; }

    // Takes away the call to stop, once the courier has stopped; the slot stays red.
    void HideAlarm();

    platform::Event<> OnPackageLost;

private:
    void OnCreate() override;
    void Init(int maxCount);
    void FallDue(int index);
    void CheckForGoingOut();

    platform::Template slotTemplate;
    std::array<platform::Ref<platform::Node>, kCapacity> emptySlots;
    std::array<platform::Picture, 2> icons;
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Node> alarmTextBubble;
    platform::AudioClip alarmSound;
    platform::AudioClip lostSound;

    std::vector<platform::Ref<PackageSlot>> slots;
    int readyPackageIndex = -1;
};

}  // namespace zarvo
