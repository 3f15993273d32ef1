#pragma once

#include <optional>

#include "platform/core/math.h"
#include "shell/helpers/fish.h"

namespace zarvo {

// Something that stands in a lane of the road. It is placed ahead of the camera, reacts once to the rider's
// touch, and hides itself when it has left the view.
class EnvironmentObject : public Fish {
public:
    static constexpr float kBehindMarginMetres = 3;

    void Describe(platform::Schema& schema) override;

    // Shows it where it is.
    void Activate() override;
    virtual void Activate(float positionX, int newLane);

    // The lane it takes when it is placed in the one asked for.
    virtual int LaneToStandIn(int wanted) const { return wanted; }
    void Deactivate() override;

    // Puts it on a lane without any of the hooks, facing forwards.
    void PlaceAt(float positionX, int newLane);
    void SetPosition(platform::Vector3 position, float scale);
    void Mirror();

    float X() const;
    int Lane() const { return lane; }
    void SetLane(int value) { lane = value; }

    // The ends of the contact span around X(), as scaled; a mirrored object has them swapped.
    float LeftX() const;
    float RightX() const;
    bool IsInContactArea(int inLane, float startX, float endX) const;

    bool AlreadyInteracted() const { return alreadyInteracted; }
    void DoInteract();

    float leftX = -0.5f;
    float rightX = 0.5f;
    platform::Vector3 positionOffset;

protected:
    void Update() override { HideWhenOffScreen(); }

    virtual void Activating() { alreadyInteracted = false; }
    virtual void Activated() {}
    virtual void Deactivating() {}
    virtual void Interact() {}

    void HideWhenOffScreen();
    bool CheckForDeactivateFromBehind(float margin) const;

    // Moves along the road for one step.
    void MoveAt(float metresPerSecond);

    int lane = 0;

    // A margin of 0 keeps the object, however far out of view it gets on that side.
    float deactivateBehindMargin = kBehindMarginMetres;
    float deactivateFrontMargin = 0;

private:
    bool alreadyInteracted = false;
    std::optional<platform::Vector2> defaultScale;
};

}  // namespace zarvo
