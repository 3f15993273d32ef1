#pragma once

#include <optional>

#include "platform/core/math.h"

namespace platform {

class Node;
class PointerHandler;

// The node that a touch at this screen point reaches: the topmost that is shown, catches touches and is not
// masked away there.
Node* HitTest(Vector2 point);

// Active and interactable, and in no CanvasGroup that is switched off.
bool IsUsable(const PointerHandler& handler);

// A screen point in the node's Box at which a touch reaches a usable control: the node's own, the one that it
// is a part of, or one inside it.
std::optional<Vector2> FindTapPoint(const Node& node);

}  // namespace platform
