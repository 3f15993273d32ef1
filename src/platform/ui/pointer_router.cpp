/*
 * Turns the step's input into calls on PointerHandlers, keeping one Grip for each finger that came
 * down on a control. DispatchInput feeds the per-game PointerRouter: Begin makes the grip, Move
 * updates it and may start a drag, and End sends the closing calls before the grip is erased. The
 * wheel needs no grip and climbs the tree until a handler takes it.
 */
#include "platform/ui/pointer_router.h"

#include <map>

#include "platform/core/per_game.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_handler.h"

namespace platform {
namespace {

// How far a finger moves before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;

using Handlers = std::vector<Ref<PointerHandler>>;
using Hook = void (PointerHandler::*)(const PointerEvent&);

// A finger that came down on a control.
struct Grip {
    Ref<Node> node;
    // Those still owed an OnPointerUp. Release empties the list.
    Handlers pressed;
    // Null until a drag begins. From then on the grip holds this handler's node instead of the
    // pressed one.
    Ref<PointerHandler> dragged;
    PointerEvent event;
    bool isInside = true;
};

Handlers UsableHandlers(const Node& node) {
    Handlers handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && IsUsable(*handler)) handlers.push_back(handler);
    }
    return handlers;
}

// The usable handlers on the node and above it, the nearest first.
Handlers HandlersFrom(const Node* node) {
    Handlers handlers;
    for (; node; node = node->Parent()) {
        for (const auto& handler : UsableHandlers(*node)) handlers.push_back(handler);
    }
    return handlers;
}

void Tell(const Handlers& handlers, Hook hook, const PointerEvent& event) {
    for (const auto& handler : handlers) {
        // A handler may have gone since the press, or through a hook called earlier in this loop,
        // so each is tested just before its call.
        if (handler) (*handler.*hook)(event);
    }
}

class PointerRouter final {
public:
    void Route(const TouchInput& touch) {
        if (touch.phase == TouchInput::Phase::Began) return Begin(touch);
        const auto found = grips.find(touch.id);
        // A finger that came down on no control, or whose grip was cancelled, is ignored until it
        // presses again.
        if (found == grips.end()) return;
        // The last position counts before the finger is lifted, so a lift far from the press can
        // still start a drag and then does not click.
        Move(found->second, touch.position);
        if (touch.phase == TouchInput::Phase::Moved) return;
        End(found->second, touch.phase == TouchInput::Phase::Ended);
        grips.erase(found);
    }

    void LetGoOfHiddenControls() {
        CancelIf([](const Grip& grip) {
            // A drag outlives the hiding of the node that was pressed, as long as the handler that
            // follows it stays active.
            return grip.dragged ? !grip.dragged->IsActive() : !grip.node || !grip.node->IsShownInTree();
        });
    }

private:
    bool IsTaken(const Node& node) const {
        return std::ranges::any_of(grips, [&node](const auto& entry) {
            const Grip& grip = entry.second;
            return grip.dragged ? &grip.dragged->GetNode() == &node : grip.node == &node;
        });
    }

    bool IsDragged(const Ref<PointerHandler>& handler) const {
        return std::ranges::any_of(grips, [&](const auto& entry) { return entry.second.dragged == handler; });
    }

    void Begin(const TouchInput& touch) {
        Node* node = HitTest(touch.position);
        if (!node) return;
        Handlers handlers = UsableHandlers(*node);
        // A thumb resting on a pad must not deaden it: the newer finger takes over. A button keeps the older.
        if (std::ranges::any_of(handlers, [](const auto& handler) { return handler->TakesDrags(); })) {
            CancelIf([node](const Grip& grip) { return grip.node == node; });
        }
        // The cancelling above compares pressed nodes alone. A drag that began on a child and went
        // to this node is still found here, and the new finger is then ignored.
        if (IsTaken(*node)) return;
        const Grip& grip =
            grips[touch.id] = {node, std::move(handlers), {}, {touch.position, touch.position, {}}};
        Tell(grip.pressed, &PointerHandler::OnPointerEnter, grip.event);
        Tell(grip.pressed, &PointerHandler::OnPointerDown, grip.event);
    }

    template <class Test>
    void CancelIf(const Test& test) {
        for (auto entry = grips.begin(); entry != grips.end();) {
            const bool isCancelled = test(entry->second);
            // End needs the grip, so it runs before the erase. No click can follow, since mayClick
            // is false.
            if (isCancelled) End(entry->second, false);
            entry = isCancelled ? grips.erase(entry) : std::next(entry);
        }
    }

    void Move(Grip& grip, Vector2 position) {
        // A finger that stays put causes no OnDrag, and no enter or exit either.
        if (position == grip.event.position) return;
        grip.event.delta = position - grip.event.position;
        grip.event.position = position;

        if (const bool isInside = grip.node == HitTest(position); isInside != grip.isInside) {
            grip.isInside = isInside;
            Tell(grip.pressed, isInside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit,
                 grip.event);
        }
        // The straight distance from the press, not the path covered. At a screen height of 1080 a
        // drag begins at about 15 pixels.
        const float travel = (position - grip.event.pressPosition).Length();
        if (!grip.dragged && travel >= kDragThreshold * Screen::Size().y) BeginDrag(grip);
        if (grip.dragged) grip.dragged->OnDrag(grip.event);
    }

    void BeginDrag(Grip& grip) {
        const Handlers handlers = HandlersFrom(grip.node.Get());
        const auto taker =
            std::ranges::find_if(handlers, [](const auto& each) { return each->TakesDrags(); });
        // When another finger already drags this handler, this one stays a plain press and can
        // still click.
        if (taker == handlers.end() || IsDragged(*taker)) return;

        grip.dragged = *taker;
        // A button inside a scrolling list gets its OnPointerUp here, before the list's
        // OnBeginDrag. When both are the same node, the press lasts until End.
        if (grip.node != &grip.dragged->GetNode()) Release(grip);
        const Vector2 start = grip.event.pressPosition;
        // Covers the whole way from the press, for the OnDrag that Move sends next: a press at x =
        // 100 that is now at 120 gives 20.
        grip.event.delta = grip.event.position - start;
        grip.dragged->OnBeginDrag({start, start, {}});
    }

    static void Release(Grip& grip) {
        // Emptying the list first means that a second Release, as from End after a drag, tells
        // nobody twice.
        const Handlers pressed = std::exchange(grip.pressed, {});
        Tell(pressed, &PointerHandler::OnPointerUp, grip.event);
        if (grip.isInside) Tell(pressed, &PointerHandler::OnPointerExit, grip.event);
    }

    static void End(Grip& grip, bool mayClick) {
        // A control that has shrunk or slid from under a still finger counts; one that got covered does not.
        const bool clicks =
            mayClick && !grip.dragged && grip.isInside && grip.node && FindTapPoint(*grip.node);
        // Copied before Release empties the list. Handlers no longer usable at this point still
        // get OnPointerUp, but no click.
        Handlers clicked = clicks ? grip.pressed : Handlers();
        std::erase_if(clicked, [](const auto& handler) { return !handler || !IsUsable(*handler); });
        Release(grip);
        Tell(clicked, &PointerHandler::OnPointerClick, grip.event);
        if (grip.dragged) grip.dragged->OnEndDrag(grip.event);
    }

    std::map<int, Grip> grips;
};

void RouteWheel(const WheelInput& wheel) {
    for (const auto& handler : HandlersFrom(HitTest(wheel.position))) {
        if (handler->OnWheel(wheel.notches)) return;
    }
}

}  // namespace

void DispatchInput() {
    auto& router = PerGame<PointerRouter>();
    Input::BeginStep();
    // Comes before the events, so that a grip on a hidden control neither receives this step's
    // touches nor blocks a new press.
    router.LetGoOfHiddenControls();
    for (const InputEvent& event : Input::Events()) {
        if (const auto* touch = std::get_if<TouchInput>(&event)) router.Route(*touch);
        if (const auto* wheel = std::get_if<WheelInput>(&event)) RouteWheel(*wheel);
        if (const auto* focus = std::get_if<FocusInput>(&event)) {
            World::Current().SetApplicationPaused(!focus->focused);
        }
    }
}

}  // namespace platform
