#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
class Graphic;
}  // namespace platform

namespace zarvo {

// A bike as it is seen: its poses, wheels and paint.
class Bike : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void DoMove(int moveNumber);
    void EndMove() { DoMove(0); }
    void Wheelie();
    void EndWheelie();
    void Brake() { SetBraking(true); }
    void EndBrake() { SetBraking(false); }
    void GetHit();
    void PickupPhone();
    virtual void Crash();
    virtual void Horn() {}

    void RotateWheels(float moveAmount);

    // Tints the nodes tagged `paint`; without a colour the bike gets its own look back.
    void SetMaterial(std::optional<platform::Color> paint);

    bool IsDoingWheelie() const { return isDoingWheelie; }
    bool IsBraking() const { return isBraking; }

    // The last wheelie is well over.
    bool IsGrounded() const;

    // During a wheelie: the front wheel is up.
    bool IsOnTheAir() const;

    platform::Ref<platform::Node> rearWheelTransform;
    platform::Ref<platform::Node> frontWheelTransform;
    platform::Ref<platform::Node> Box;

protected:
    void OnBuilt() override;

private:
    struct PaintedPiece {
        platform::Ref<platform::Graphic> graphic;
        platform::Color ownColor;
    };

    void SetBraking(bool value);

    platform::Ref<platform::Animator> myAnimator;
    std::vector<PaintedPiece> paintedPieces;
    int rotateDir = 1;
    bool isDoingWheelie = false;
    bool isBraking = false;
    float wheelieStartTime = 0;
    float wheelieEndTime = 0;
};

}  // namespace zarvo
