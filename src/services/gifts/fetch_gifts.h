#pragma once

#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/render/picture.h"

namespace zarvo::QuarnGames {

class GiftSection;
class Phone;

// How the gifts of one kind look.
struct RewardCategory {
    void Describe(platform::Schema& schema);

    int categoryIndex = 0;
    platform::Picture icon;
    platform::DisplayText textFormat;  // {0} is the item number
};

// The main menu's gift codes: a phone to dial one on, and a window for what the gift service answers.
class FetchGifts final : public platform::Component {
public:
    static inline platform::Ref<FetchGifts> Instance;

    void Describe(platform::Schema& schema) override;

    // With the gift's category and item. Whoever listens grants it.
    static platform::Event<int, int>& OnCollected();

    void Activate();
    void Deactivate();

    std::string webserviceUrl;
    float timeoutSeconds = 15;  // the window can't be closed while it waits
    std::vector<RewardCategory> categories;
    platform::DisplayText noInternetErrorMessage;
    platform::DisplayText serverNotAvailableErrorMessage;
    platform::DisplayText generalErrorMessage;

private:
    void OnCreate() override;

    platform::Ref<Phone> phone;
    platform::Ref<GiftSection> giftSection;
};

}  // namespace zarvo::QuarnGames
