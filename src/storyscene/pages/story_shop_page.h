#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// Offers one thing of the story for coins. With too few coins it stays open behind the more-coins window.
class Story_ShopPage final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The title is as typed, and a $ in it breaks the line. `onResult` learns whether the price was paid.
    void Ask(const platform::Picture& icon, const std::string& title, int coins,
             platform::Callback<bool> onResult);
    void Deactive();
    void OnBuyClick();
    void OnCancelClick() { Answer(false); }

private:
    void Update() override;
    void Answer(bool isPaid);

    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textPrice;
    platform::DisplayText priceFormat;
    platform::AudioClip sfx;
    std::vector<platform::Ref<platform::Node>> sparklesTransform;
    float rotateSpeed = 0;  // degrees a second

    platform::Callback<bool> end;
    int price = 0;
};

}  // namespace zarvo
