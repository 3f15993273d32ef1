/*
 * Shows the player's coins as a number that runs towards the real amount, beside a text with the
 * sum of recent changes. The field coins takes a new amount at once, while displayingCoins trails
 * behind it until Update has closed the gap. The user's event brings no amount, so the board works
 * out each change from the total it already holds.
 */
#include "economy/coins/coins_board.h"

#include "economy/coins/more_coins_window.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "shell/helpers/math_helper.h"
#include "shell/players/user.h"
#include "shell/windows/common_ui.h"

namespace zarvo {

REGISTER_COMPONENT(CoinsBoard);

void CoinsBoard::Describe(platform::Schema& schema) {
    schema.Field("board", board);
    schema.Field("coinsText", coinsText);
    schema.Field("plusText", plusText);
    schema.Field("plusTextAnimator", plusTextAnimator);
    schema.Field("duration", duration);
    schema.Field("plusTextStayTime", plusTextStayTime);
    schema.Field("maxDisplayingCoins", maxDisplayingCoins);
    schema.Field("addCoinColor", addCoinColor);
    schema.Field("removeCoinColor", removeCoinColor);
    schema.Action("PlusButton_Click", [this] { PlusButton_Click(); });
}

void CoinsBoard::OnCreate() {
    if (!Instance) Instance = this;
}

void CoinsBoard::Start() {
    SetCoins(0);
    if (User::CurrentUser) FollowCurrentUser();
    // The user may load before or after this component starts, so both cases lead to
    // FollowCurrentUser. Until then the board shows 0.
    User::OnLoad().Subscribe(this, [this](const std::string&) { FollowCurrentUser(); });
}

void CoinsBoard::Show() {
    board->Show();
}

void CoinsBoard::Hide() {
    board->Hide();
}

void CoinsBoard::PlusButton_Click() {
    CommonUI::Instance->moreCoinsWindow->Activate();
}

void CoinsBoard::FollowCurrentUser() {
    SetCoins(User::CurrentUser->Coins());
    User::CurrentUser->OnCoinsChanged.Subscribe(this,
                                                [this] { AddCoins(User::CurrentUser->Coins() - coins); });
}

void CoinsBoard::SetCoins(int coinsNumber) {
    coins = coinsNumber;
    isCounting = false;
    SetDisplayingCoins(coins);
}

void CoinsBoard::AddCoins(int number) {
    if (number == 0) return;
    coins += number;
    // Changes that come while the text is still up are summed: 50 and then 30 read "+80".
    SetPlusAmount(plusAmount + number);
    isCounting = true;
    time = 0;
    // Counting restarts from the number on screen, so a change in the middle of a count causes no
    // jump.
    startCoins = displayingCoins;
}

void CoinsBoard::SetPlusAmount(int amount) {
    plusAmount = amount;
    plusText->SetText((amount > 0 ? "+" : "") + MathHelper::GetStringWithComma(amount));
    // For an amount of 0 the time is already up, and the next Update sends the text away.
    plusTextGoOutTime = platform::Time::Now();
    if (amount == 0) return;
    plusText->SetColor(amount > 0 ? addCoinColor : removeCoinColor);
    plusTextAnimator->SetBool("in", true);
    plusTextGoOutTime += plusTextStayTime;
}

void CoinsBoard::SetDisplayingCoins(int amount) {
    // Only the display is capped: with a maximum of 999999, 1200000 coins show as 999999 while
    // coins keeps the full amount.
    displayingCoins = std::min(amount, maxDisplayingCoins);
    coinsText->SetText(MathHelper::GetStringWithComma(displayingCoins));
}

void CoinsBoard::Update() {
    if (isCounting) {
        // Coins also change behind windows that pause the game.
        time += platform::Time::UnscaledDelta();
        isCounting = time < duration;
        const double fraction =
            isCounting ? MathHelper::GetEaseFlow(time / duration, NemoEaseMode::CubicOut) : 1;
        // From 100 to 300, a fraction of 0.5 shows 200. The last step uses exactly 1, so the count
        // ends on the target however long the frame was.
        SetDisplayingCoins(startCoins + static_cast<int>(fraction * (coins - startCoins)));
    }
    if (platform::Time::Now() >= plusTextGoOutTime) {
        plusAmount = 0;
        plusTextAnimator->SetBool("in", false);
    }
}

}  // namespace zarvo
