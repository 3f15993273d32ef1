#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/content/call_list.h"
#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace platform {

class Box;

// A number in a range, shown as a bar that grows from the right. One that is not interactable is a progress
// bar, and lets touches through.
class Slider final : public Control {
public:
    void Describe(Schema& schema) override;

    float GetValue() const { return value; }
    // Keeps to the range, and reports a change as a drag does.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    // Ticks as the handle is dragged along.
    const AudioClip& Sound() const { return sound; }

    Event<float> OnValueChanged;

private:
    void OnBuilt() override { SetValueSilently(value); }
    void LateUpdate() override;
    bool CatchesTouches() const override { return IsInteractable(); }
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float Fraction() const;

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool leftToRight = false;
    Ref<Box> track;  // the stretch that the fill and the handle, its children, run along
    Ref<Box> fill;
    Ref<Node> handle;
    AudioClip sound;
    CallList onValueChanged;
};

}  // namespace platform
