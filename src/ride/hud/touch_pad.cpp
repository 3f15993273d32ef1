/*
 * Passes a drag on as one event, with its begin as Touched, its steps as Moved and its end as
 * Detouched, which the HUD reads as swipes.
 */
#include "ride/hud/touch_pad.h"

#include "platform/content/schema.h"
#include "platform/ui/pointer_handler.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(TouchPad);

void TouchPad::OnBeginDrag(const PointerEvent& touch) {
    OnTouch.Raise(touch.position, TouchEvent::Touched);
}

void TouchPad::OnDrag(const PointerEvent& touch) {
    OnTouch.Raise(touch.position, TouchEvent::Moved);
}

void TouchPad::OnEndDrag(const PointerEvent& touch) {
    OnTouch.Raise(touch.position, TouchEvent::Detouched);
}

}  // namespace zarvo
