/*
 * Keeps a clamped number and draws it as a fill and a handle along a track. A touch or a drag
 * becomes a value in OnDrag and goes through SetValue, which reports it; SetRange and loading use
 * the silent path. LateUpdate then lays out the fill and handle from Fraction, so setters never
 * touch the nodes.
 */
#include "platform/ui/slider.h"

#include "platform/audio/mixer.h"
#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/ui/box.h"

namespace platform {
namespace {

constexpr float kTicksPerTrack = 20;

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("value", value);
    schema.Field("min", min);
    schema.Field("max", max);
    schema.Field("wholeNumbers", wholeNumbers);
    schema.Field("leftToRight", leftToRight);
    schema.Field("track", track);
    schema.Field("fill", fill);
    schema.Field("handle", handle);
    schema.Field("sound", sound);
    schema.Field("onValueChanged", onValueChanged);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value == before) return;
    onValueChanged();
    OnValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes before clamping, so a fractional limit wins: with whole numbers and a maximum
    // of 2.5, 2.7 rounds to 3 and ends as 2.5.
    value = std::max(min, std::min(max, wholeNumbers ? std::round(newValue) : newValue));
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValueSilently(value);
}

float Slider::Fraction() const {
    // An empty range counts as 0 rather than dividing by zero.
    return max > min ? (value - min) / (max - min) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    const Box& box = track ? *track : GetNode().Require<Box>();
    const Rect run = box.LocalRect();
    // A touch past either end gives a share outside 0 to 1; SetValue clamps the result. The
    // minimum width of 1 prevents a division by zero.
    const float fromLeft = (box.FromScreen(event.position).x - run.Left()) / std::max(run.width, 1.0f);
    const int tickBefore = RoundToInt(Fraction() * kTicksPerTrack);
    // In a range of 0 to 10 that grows from the right, a touch a quarter from the left gives 1 -
    // 0.25, so 7.5.
    SetValue(Lerp(min, max, leftToRight ? fromLeft : 1 - fromLeft));
    // Sounds only when the nearest of the 20 marks changes: from 0.52 to 0.53 goes from mark 10 to
    // 11.
    if (RoundToInt(Fraction() * kTicksPerTrack) != tickBefore) Mixer::Play(sound);
}

void Slider::LateUpdate() {
    if (!track) return;
    const float towardsEnd = leftToRight ? 1 : -1;
    // Positions count from the track's middle. On a track 200 wide, growing from the right, a
    // quarter gives start 100 and length 50: the handle sits at 50 and the fill's centre at 75.
    const float start = -towardsEnd * track->Width() / 2;
    const float length = Fraction() * track->Width();
    if (handle) handle->SetLocalX(start + towardsEnd * length);
    if (!fill) return;
    // The fill's round ends reach past the track's.
    fill->GetNode().SetShown(length > 0);
    fill->SetWidth(length + fill->Height());
    fill->GetNode().SetLocalX(start + towardsEnd * length / 2);
}

}  // namespace platform
