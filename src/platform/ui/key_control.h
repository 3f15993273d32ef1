#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/key.h"

namespace platform {

class Value;

// Turns keys into a finger on this node's control, so that the game sees only touches. A control that no
// finger could reach ignores its keys.
class KeyControl final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    // One key's name, or a list of them.
    struct Keys {
        static Keys FromContent(const Value& names);
        bool AnyDown() const;
        bool AnyHeld() const;

        std::vector<Key> keys;
    };

    void Update() override;
    void OnDisable() override;

    Vector2 Direction(bool (Keys::*isActive)() const) const;
    void PutFingerDown();
    void MoveFinger(Vector2 direction);
    void LiftFinger();

    Keys press;
    Keys up;
    Keys down;
    Keys left;
    Keys right;
    // The direction keys steer one lasting drag, instead of making a swipe each.
    bool stick = false;
    // A control nearer the player's task, to which the keys are left while a finger could reach it.
    Ref<Node> yieldTo;

    std::optional<int> finger;
    Vector2 pressPosition;
    Vector2 position;
};

}  // namespace platform
