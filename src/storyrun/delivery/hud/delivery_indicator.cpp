/*
 * Fills one reusable node with the text, icon and sound of a message, places it on the screen and
 * shows it. Each call replaces the message before it.
 */
#include "storyrun/delivery/hud/delivery_indicator.h"

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/environment.h"

namespace zarvo {

REGISTER_COMPONENT(DeliveryIndicator);

void DeliveryIndicator::Describe(platform::Schema& schema) {
    schema.Field("icon", icon);
    schema.Field("text", text);
    schema.Field("messages", messages);
    schema.Field("sprites", sprites);
    schema.Field("sounds", sounds);
    schema.Action("Deactivate", [this] { Deactivate(); });
}

void DeliveryIndicator::Activate(platform::Vector3 position, Messages message) {
    // Showing it anew restarts its animation.
    Deactivate();
    // The enum value indexes three parallel arrays, so their entries must keep its order:
    // FoodRecieved is 2 and takes the third of each.
    const auto index = static_cast<size_t>(message);
    text->SetText(messages.at(index).Shaped());
    icon->SetPicture(sprites.at(index));
    // The place is worked out once, so the notice does not follow the point if the view moves.
    const platform::Vector2 place = Environment::Instance->GetScreenPos(position);
    GetNode().SetLocalPosition({place.x, place.y});
    GetNode().Show();
    platform::Mixer::Play(sounds.at(index));
}

void DeliveryIndicator::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
