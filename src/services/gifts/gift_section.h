#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo::QuarnGames {

// One gift on show, waiting to be collected.
class GiftSection final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(int category, int item, const std::string& reason);
    void Deactivate();
    void CollectButton_Click();

    // With the gift's category and item.
    platform::Event<int, int> OnCollected;

private:
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::Text> itemNameText;
    platform::Ref<platform::Text> reasonText;

    int catID = 0;
    int itemID = 0;
};

}  // namespace zarvo::QuarnGames
