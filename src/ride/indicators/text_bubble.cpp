/*
 * Shows words and a bar at a point of the world. Activate sets the text, colour and target, and
 * LateUpdate turns the target's position plus the offset into a place on the HUD.
 */
#include "ride/indicators/text_bubble.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(TextBubble);

void TextBubble::Describe(Schema& schema) {
    schema.Field("m_text", m_text);
    schema.Field("m_barImage", m_barImage);
    schema.Field("m_colors", m_colors);
}

void TextBubble::Activate(Node& target, Vector3 newOffset, const std::string& words, int colorLevel) {
    Deactivate();
    targetTransform = &target;
    offset = newOffset;
    m_text->SetText(words);
    // The level is an index into m_colors, and at() throws when it is out of range.
    m_barImage->SetColor(m_colors.at(colorLevel));
    GetNode().Show();
    // Places the bubble at once, so that it does not first appear where the last target was.
    LateUpdate();
}

void TextBubble::Deactivate() {
    GetNode().Hide();
}

bool TextBubble::IsShown() const {
    return GetNode().IsShown();
}

void TextBubble::SetBarValue(float value) {
    m_barImage->SetFill(value);
}

void TextBubble::LateUpdate() {
    if (!targetTransform) return Deactivate();
    const Vector2 place = Environment::Instance->GetScreenPos(targetTransform->Position() + offset);
    GetNode().SetLocalPosition({place.x, place.y, 0});
}

}  // namespace zarvo
