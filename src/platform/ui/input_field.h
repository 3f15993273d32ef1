#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/content/call_list.h"
#include "platform/core/event.h"
#include "platform/input/input.h"
#include "platform/ui/control.h"

namespace platform {

class Text;

// A box for one line of typing. From a tap on it until Enter, Escape or a tap elsewhere it takes all keys.
class InputField final : public Control {
public:
    void Describe(Schema& schema) override;

    // As typed, in UTF-8.
    const std::string& GetText() const { return text; }
    // Reports a change as typing does, so a listener can filter the text by setting it again.
    void SetText(std::string newText);

    bool IsFocused() const;
    // Played on a tap and on every key.
    const AudioClip& Sound() const { return sound; }
    void Focus();
    void Unfocus();

    Event<> OnSelect;
    Event<> OnValueChanged;
    Event<> OnSubmit;

private:
    void OnBuilt() override { ShowText(); }
    void OnEnable() override { wantsFocus = focusWhenShown; }
    void OnDisable() override { Unfocus(); }
    void OnPointerClick(const PointerEvent&) override;
    void Update() override;
    void LateUpdate() override;

    void Type(const std::string& typed);
    void Press(Key key);
    void ShowText();

    std::string text;
    int maxLength = 0;  // in characters; 0 for no limit
    bool digitsOnly = false;
    bool focusWhenShown = false;
    Ref<Text> label;
    bool writesLabel = true;  // false where the game shows the typing in the label its own way
    Ref<Node> placeholder;
    Ref<Node> caret;
    AudioClip sound;
    CallList onSelect;
    CallList onValueChanged;
    CallList onSubmit;

    bool wantsFocus = false;
};

}  // namespace platform
