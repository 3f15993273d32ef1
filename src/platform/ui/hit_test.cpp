/*
 * Finds which node a touch reaches, and the reverse: where to touch so that a given node responds.
 * HitTest goes through the canvases from front to back and, within each, through the node tree
 * from the last child to the first, stopping at the first node that catches the point.
 * FindTapPoint tries a grid of points through HitTest, so its answer takes account of whatever
 * covers the node. CanvasGroups have two separate says: BlocksTaps decides whether a node is hit,
 * IsInteractable whether the hit is of use.
 */
#include "platform/ui/hit_test.h"

#include <ranges>

#include "platform/core/node.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_handler.h"

namespace platform {
namespace {

// Where a box is tried for a free spot, as shares of its sides: the middle first.
constexpr float kTrialShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// True when at least one active handler on the node itself passes the test; other components fail
// the cast and are passed over.
template <class Test>
bool HasHandler(const Node& node, const Test& test) {
    return std::ranges::any_of(node.Components(), [&test](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->IsActive() && test(*handler);
    });
}

// Climbs from the node itself to the root. One enabled group that refuses is enough, and a group
// nearer the node cannot overrule it.
bool AllGroupsAllow(const Node& node, bool (CanvasGroup::*allows)() const) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !(group->*allows)()) return false;
    }
    return true;
}

// The handler and the Box must be on the same node. Interactability is not asked about, so a
// control that is switched off still stops the touch.
bool Catches(const Node& node, Vector2 point) {
    if (!HasHandler(node, [](const PointerHandler& handler) { return handler.CatchesTouches(); }))
        return false;
    const Box* box = node.Get<Box>();
    return box && box->Contains(point) && AllGroupsAllow(node, &CanvasGroup::BlocksTaps);
}

// A canvas in the world is seen only through its camera's viewport, and not where a camera drawn after that
// one paints over the whole of it.
bool IsSeenAt(const Canvas& canvas, Vector2 point) {
    if (!canvas.IsInWorld()) return true;
    const Camera* camera = Camera::Showing(canvas.GetNode());
    if (!camera || !camera->ScreenArea().Contains(point)) return false;
    const std::vector<Camera*> cameras = Camera::All();
    // Starts after the canvas's own camera, which has to be in the list for the +1 to stay in
    // range. A background with alpha below 1 hides nothing.
    return std::none_of(std::ranges::find(cameras, camera) + 1, cameras.end(), [point](const Camera* later) {
        return later->Background().a >= 1 && later->ScreenArea().Contains(point);
    });
}

// Children are tried before their parent, and later ones before earlier ones. A hidden child takes
// its whole subtree out of the search.
Node* TopmostUnder(Node& node, Vector2 point) {
    for (const auto& child : node.Children() | std::views::reverse) {
        // A canvas inside another has its own place in the order.
        if (!child->IsShown() || child->Get<Canvas>()) continue;
        if (Node* hit = TopmostUnder(*child, point)) return hit;
    }
    return Catches(node, point) ? &node : nullptr;
}

// A TapBlocker counts only when it sits on the wanted node itself; on a relative it merely
// swallows the touch.
bool Serves(const Node& hit, const Node& wanted) {
    const bool isRelated = &hit == &wanted || hit.IsUnder(wanted) || wanted.IsUnder(hit);
    return isRelated && HasHandler(hit, [&](const PointerHandler& handler) {
               return IsUsable(handler) && (&hit == &wanted || !dynamic_cast<const TapBlocker*>(&handler));
           });
}

// Off the screen the width or height comes out negative: on a 1280 wide screen, a box from 1300 to
// 1500 gets 1280 - 1300 = -20. The caller must check for that.
Rect VisiblePart(const Rect& rect) {
    const float left = std::max(rect.Left(), 0.0f);
    const float bottom = std::max(rect.Bottom(), 0.0f);
    return {left, bottom, std::min(rect.Right(), Screen::Size().x) - left,
            std::min(rect.Top(), Screen::Size().y) - bottom};
}

}  // namespace

Node* HitTest(Vector2 point) {
    if (!Screen::Area().Contains(point)) return nullptr;
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases | std::views::reverse) {
        if (!IsSeenAt(*canvas, point)) continue;
        if (Node* hit = TopmostUnder(canvas->GetNode(), point)) return hit;
    }
    return nullptr;
}

bool IsUsable(const PointerHandler& handler) {
    return handler.IsActive() && handler.IsInteractable() &&
           AllGroupsAllow(handler.GetNode(), &CanvasGroup::IsInteractable);
}

std::optional<Vector2> FindTapPoint(const Node& node) {
    const Box* box = Box::Around(node);
    if (!box || !node.IsShownInTree()) return std::nullopt;
    const Rect area = VisiblePart(box->ScreenRect());
    if (area.width <= 0 || area.height <= 0) return std::nullopt;

    // A control is touched itself where it can be, rather than one that lies in it.
    std::optional<Vector2> secondBest;
    // In a visible area of 200x100 at the origin the first trial is (100, 50), the next (60, 50),
    // up to 25 in all.
    for (const float y : kTrialShares) {
        for (const float x : kTrialShares) {
            const Vector2 point{area.x + area.width * x, area.y + area.height * y};
            // The rectangle may take in spots that a mask cuts off, so the box is asked first.
            const Node* hit = box->Contains(point) ? HitTest(point) : nullptr;
            if (!hit || !Serves(*hit, node)) continue;
            if (hit == &node) return point;
            if (!secondBest) secondBest = point;
        }
    }
    return secondBest;
}

}  // namespace platform
