#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The figure in the saddle. It mirrors the bike's poses and answers the phone.
class BikeRider final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void DoMove(int moveNumber);
    void EndMove() { DoMove(0); }
    void Wheelie();
    void EndWheelie();
    void Brake();
    void EndBrake();
    void Crash();
    void GetHit();
    void PickupPhone();

    platform::Event<> OnPhonePickedUp;
    platform::Ref<platform::Node> headTransform;

private:
    platform::Ref<platform::Animator> myAnimator;
};

}  // namespace zarvo
