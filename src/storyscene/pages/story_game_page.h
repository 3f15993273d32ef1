#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// The bike page: the player picks or buys a story bike, and sets off on one of the three kinds of delivery.
class Story_GamePage final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Active();
    void OnCloseClick();
    void OnRightClick() { Browse(currentIndex + 1); }
    void OnLeftClick() { Browse(currentIndex - 1); }
    void OnSelectButtonClick();
    void OnBuyClick();

    // 0 for passengers, 1 for parcels, 2 for food.
    void OnPlayClick(int mode);

private:
    using TwoLines = std::array<platform::DisplayText, 2>;

    void Browse(int index);
    void refresh();
    void refreshBike();
    void playGame();
    static void Say(const TwoLines& message);

    // Until this event the courier has only his first bike, and the controls in `proObjs` are hidden.
    std::string ActivatedMotorsEvent;
    std::vector<platform::Ref<platform::Node>> proObjs;

    platform::Ref<platform::Node> sfandBoxLock;
    platform::Ref<platform::Node> sfandFoodLock;
    platform::Ref<platform::Node> buyButtonObj;
    platform::Ref<platform::Node> selectButtonObj;
    platform::Ref<platform::Node> bikeLock;
    platform::Ref<platform::Text> buyTextPrice;
    platform::Ref<platform::Text> bikeName;
    platform::Ref<platform::Image> backgoundIcon;
    platform::Ref<platform::Image> bikeIcon;
    platform::Ref<platform::Button> rightButton;
    platform::Ref<platform::Button> leftButton;
    platform::Color selectedColor;
    platform::Color notSelectedColor;
    platform::Color notBuyyedColor;
    platform::DisplayText priceFormat;
    TwoLines boxLockedMessage;
    TwoLines foodLockedMessage;
    TwoLines notBoughtMessage;

    int currentIndex = 0;          // on show
    int currentSelectedIndex = 0;  // chosen for the run
};

}  // namespace zarvo
