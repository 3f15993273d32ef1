#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace zarvo {

enum class TouchEvent { Touched, Moved, Detouched };

// The surface that takes the player's swipes. Positions are screen pixels, y up.
class TouchPad final : public platform::DragHandler {
public:
    platform::Event<platform::Vector2, TouchEvent> OnTouch;

private:
    void OnBeginDrag(const platform::PointerEvent& touch) override;
    void OnDrag(const platform::PointerEvent& touch) override;
    void OnEndDrag(const platform::PointerEvent& touch) override;
};

}  // namespace zarvo
