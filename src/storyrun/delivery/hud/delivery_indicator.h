#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// A short message with an icon and a sound, over a point of the street.
class DeliveryIndicator final : public platform::Component {
public:
    enum class Messages { PackageRecieved, PackageDelivered, FoodRecieved, FoodDelivered, FullCapacity };

    void Describe(platform::Schema& schema) override;

    void Activate(platform::Vector3 position, Messages message);
    void Deactivate();

private:
    static constexpr size_t kMessageCount = 5;

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;
    std::array<platform::DisplayText, kMessageCount> messages;
    std::array<platform::Picture, kMessageCount> sprites;
    std::array<platform::AudioClip, kMessageCount> sounds;
};

}  // namespace zarvo
