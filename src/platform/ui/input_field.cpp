/*
 * A single-line text field that takes typed text, Backspace, Enter and Escape while it has the
 * focus. One shared reference holds the focused field, so focusing one takes the focus from
 * another. Update works through the step's input events in order, and edits go through SetText,
 * which writes the label and then tells the handlers. LateUpdate sets the placeholder and the
 * caret from the resulting text.
 */
#include "platform/ui/input_field.h"

#include <utf8cpp/utf8.h>

#include "platform/audio/mixer.h"
#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/box.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretGap = 3;

Ref<InputField> focused;

// Bad bytes are replaced first, since utf8to32 throws on them. Limits and deletion then work on
// code points, not bytes.
std::u32string Characters(const std::string& text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

// A Persian or Arabic keyboard types digits of its own.
char32_t AsPlainDigit(char32_t character) {
    // Each set has its ten digits in a row, so the distance from its zero is the digit: U+06F5
    // becomes '5'.
    for (const char32_t zero : {U'\u06f0', U'\u0660'}) {
        if (character >= zero && character <= zero + 9) return U'0' + (character - zero);
    }
    return character;
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Field("text", text);
    schema.Field("maxLength", maxLength);
    schema.Field("digitsOnly", digitsOnly);
    schema.Field("focusWhenShown", focusWhenShown);
    schema.Field("label", label);
    schema.Field("writesLabel", writesLabel);
    schema.Field("placeholder", placeholder);
    schema.Field("caret", caret);
    schema.Field("sound", sound);
    schema.Field("onSelect", onSelect);
    schema.Field("onValueChanged", onValueChanged);
    schema.Field("onSubmit", onSubmit);
    schema.Action("Focus", [this] { Focus(); });
}

void InputField::SetText(std::string newText) {
    // Setting the same text again calls no handlers.
    if (newText == text) return;
    text = std::move(newText);
    ShowText();
    onValueChanged();
    OnValueChanged.Raise();
}

bool InputField::IsFocused() const {
    return focused == this;
}

void InputField::Focus() {
    // An inactive field cannot take the focus, and focusing twice does not call onSelect again.
    if (IsFocused() || !IsActive()) return;
    focused = this;
    Input::SetTyping(true);
    onSelect();
    OnSelect.Raise();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    focused = nullptr;
    Input::SetTyping(false);
}

void InputField::Update() {
    for (const InputEvent& event : Input::Events()) {
        // Asked anew for each event, as an earlier one in the same step may have ended the focus;
        // the rest are then not for this field.
        if (!IsFocused()) break;
        if (const auto* typed = std::get_if<TextInput>(&event)) Type(typed->text);
        if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) Press(key->key);
        const auto* touch = std::get_if<TouchInput>(&event);
        if (touch && touch->phase == TouchInput::Phase::Began && HitTest(touch->position) != &GetNode())
            Unfocus();
    }
    // Not before now, so that the key or tap which showed the field does not land in it.
    if (std::exchange(wantsFocus, false)) Focus();
}

void InputField::OnPointerClick(const PointerEvent&) {
    Mixer::Play(sound);
    Focus();
}

void InputField::Type(const std::string& typed) {
    std::u32string characters = Characters(text);
    for (char32_t character : Characters(typed)) {
        character = AsPlainDigit(character);
        // Digits are made plain in every field, not just digitsOnly ones. Elsewhere, characters
        // below the space, such as line breaks and tabs, are dropped.
        const bool isAllowed = digitsOnly ? character >= U'0' && character <= U'9' : character >= U' ';
        // A maxLength of 0 means no limit. With a limit of 5, typing "defg" after "abc" leaves
        // "abcde".
        if (isAllowed && (maxLength == 0 || std::ssize(characters) < maxLength)) characters += character;
    }
    Mixer::Play(sound);
    SetText(utf8::utf32to8(characters));
}

void InputField::Press(Key key) {
    if (key == Key::Backspace && !text.empty()) {
        std::u32string characters = Characters(text);
        // Removes one whole code point, however many bytes it takes in the text.
        characters.pop_back();
        Mixer::Play(sound);
        SetText(utf8::utf32to8(characters));
    }
    // The focus is given up before the submit handlers run, so one of them can focus the field
    // again. Escape leaves without submitting and keeps the text.
    if (key == Key::Enter || key == Key::Escape) Unfocus();
    if (key == Key::Enter) {
        onSubmit();
        OnSubmit.Raise();
    }
}

void InputField::ShowText() {
    if (label && writesLabel) label->SetText(text);
}

void InputField::LateUpdate() {
    if (placeholder) placeholder->SetShown(text.empty());
    if (!caret || !label) return;
    // Lit for the first 0.6 of each blink, in unscaled time.
    caret->SetShown(IsFocused() && std::fmod(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds * 0.6f);

    // The caret, a child of the label, follows the end of the text: its left end when it is written from the
    // right.
    const float room = Box::Around(label->GetNode())->Width();
    // Text wider than the label holds the caret at the edge.
    const float width = std::min(label->PreferredWidth(), room) + kCaretGap;
    // Measured from the label's middle. With a room of 200 and text 80 wide, width is 83: the
    // caret goes to 41.5 when centred, 83 - 100 = -17 when left aligned, and 17 when right
    // aligned.
    const float fromLeftAligned = width - room / 2;
    const TextAlign align = label->Align();
    caret->SetLocalX(align == TextAlign::center ? width / 2
                     : align == TextAlign::left ? fromLeftAligned
                                                : -fromLeftAligned);
}

}  // namespace platform
