#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace zarvo {

// The coins counter in the corner of the screen. It counts towards the player's coins and floats each change.
class CoinsBoard final : public platform::Component {
public:
    static inline platform::Ref<CoinsBoard> Instance;

    void Describe(platform::Schema& schema) override;

    void Show();
    void Hide();
    void PlusButton_Click();

    int Coins() const { return coins; }
    int DisplayingCoins() const { return displayingCoins; }
    int PlusAmount() const { return plusAmount; }
    void SetPlusAmount(int amount);

    // Without counting.
    void SetCoins(int coinsNumber);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void FollowCurrentUser();
    void AddCoins(int number);
    void SetDisplayingCoins(int amount);

    // A node under this one, since this one goes on counting while the board is hidden.
    platform::Ref<platform::Node> board;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> plusText;
    platform::Ref<platform::Animator> plusTextAnimator;
    float duration = 1;
    float plusTextStayTime = 1;
    int maxDisplayingCoins = 999999;
    platform::Color addCoinColor;
    platform::Color removeCoinColor;

    int coins = 0;
    int displayingCoins = 0;
    int plusAmount = 0;
    float plusTextGoOutTime = 0;
    bool isCounting = false;
    float time = 0;
    int startCoins = 0;
};

}  // namespace zarvo
