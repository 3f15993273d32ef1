#pragma once

#include <optional>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"
#include "services/adverts/ad_show_result.h"
#include "shell/players/user.h"

namespace zarvo {

class FreeCoinSlot;

// A favour that the player can do for coins.
struct FreeCoinItem {
    void Describe(platform::Schema& schema);

    FreeCoinItemType type = FreeCoinItemType::ShareInstagram;
    platform::DisplayText line;
    platform::DisplayText thankyouLine;
    int rewardCoins = 0;
    platform::Picture icon;
    platform::Picture deactiveIcon;  // the icon itself unless set
    bool isAvailable = true;
};

// The free-coins page. A link pays once, when the player comes back from it; a video pays every time.
class FreeCoinsMenu final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate();
    void Deactivate();
    void Refresh();
    void FreeCoinsMenu_OnClick(FreeCoinItemType type);
    void SuccessfullyDone(FreeCoinItemType item);

    // Pays the reward for a new version.
    void GameUpdated();

    static bool IsFreeCoinAvailable(FreeCoinItemType item);
    static void FreeCoinCollected(FreeCoinItemType item);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnApplicationPause(bool isPaused) override;
    void VideoAdComplete(AdShowResult result);
    void Reward(const std::vector<FreeCoinItem>& list, FreeCoinItemType type);

    std::vector<FreeCoinItem> items;
    platform::Template freeCoinSlotTemplate;
    platform::Ref<platform::Node> contentTransform;
    platform::DisplayText alreadyGetPaidMessage;

    std::vector<FreeCoinItem> offeredItems;
    std::vector<platform::Ref<FreeCoinSlot>> slots;
    std::optional<FreeCoinItemType> requestedItem;  // until the player comes back to the game
};

}  // namespace zarvo
