#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/content/call_list.h"
#include "platform/core/event.h"
#include "platform/ui/control.h"

namespace platform {

// Squashes under the finger, and clicks when the finger is lifted on it.
class Button : public Control {
public:
    void Describe(Schema& schema) override;

    bool IsPressed() const { return isPressed; }
    // Played as it clicks; empty when its handler makes the sound.
    const AudioClip& Sound() const { return sound; }

    Event<> OnClick;
    Event<> OnPress;
    Event<> OnRelease;

protected:
    virtual void Click();
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { isUnderFinger = true; }
    void OnPointerExit(const PointerEvent&) override { isUnderFinger = false; }
    void LateUpdate() override;

    Node& Face() const;
    void ShowInteractable();
    void SetSquash(float amount);

    CallList onClick;
    CallList onPress;
    CallList onRelease;
    Ref<Node> face;          // what squashes; the button's own node unless set
    Ref<Node> disabledLook;  // shown while not interactable; without one the face fades
    float pressedScale = 0.92f;
    AudioClip sound;

    bool isPressed = false;
    bool isUnderFinger = false;
    bool looksInteractable = true;
    float squash = 0;
    float squashSpeed = 0;
    Vector2 restScale{1, 1};
};

}  // namespace platform
