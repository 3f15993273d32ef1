#pragma once

#include "platform/core/component.h"
#include "services/promotion/promotion_list.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo::TovikPT {

// One game in the promotion store; it opens the game's page in the app store.
class PromoteStoreButton final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Init(const GameInfo& game);
    void OnClick() const;

private:
    platform::Ref<platform::Image> iconImg;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> buttonText;
    platform::Ref<platform::Node> buttonPlate;
    platform::Ref<platform::Node> newBadge;

    GameInfo gameInfo;
};

}  // namespace zarvo::TovikPT
