#pragma once

#include <string>
#include <vector>

#include "platform/content/call_list.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace platform {

// An upright box around its node that notices the areas of nodes with a certain tag coming and going. An area
// that is shown around such a node notices it too.
class TriggerArea final : public Component {
public:
    void Describe(Schema& schema) override;

    // In the world.
    Rect Bounds() const;
    void SetBox(Vector2 newSize, Vector2 newOffset = {});
    bool IsOccupied() const { return !visitors.empty(); }

    // With the node that came or went. One that was destroyed inside the area is not reported.
    Event<Node&> OnEnter;
    Event<Node&> OnExit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool IsVisitedBy(const TriggerArea& other) const;

    Vector2 size{1, 1};
    Vector2 offset;
    std::string notices = "Player";
    CallList onEnter;
    CallList onExit;
    std::vector<Ref<TriggerArea>> visitors;
};

}  // namespace platform
