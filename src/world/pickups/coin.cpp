/*
 * Reports coins to the environment as they come and go, and plays the feedback when one is taken.
 * Interact starts the animation and a sound whose pitch depends on a streak shared by the coins
 * through PerGame. The coin is deactivated by the AnimDone action, not by Interact.
 */
#include "world/pickups/coin.h"

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/per_game.h"
#include "platform/core/time.h"
#include "world/environment.h"
#include "world/environment_object.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Coin);
REGISTER_COMPONENT(CoinsPool);

namespace {

constexpr float kStreakSeconds = 0.5f;
constexpr float kPitchPerCoin = 0.1f;

// Coins taken in quick succession ring higher and higher.
struct Streak {
    float lastCoinSoundTime = 0;
    float addingPitch = 0;
};

}  // namespace

void Coin::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("myAnimator", myAnimator);
    schema.Field("coinSound", coinSound);
    schema.Field("value", value);
    schema.Action("AnimDone", [this] { Deactivate(); });
}

void Coin::Activating() {
    EnvironmentObject::Activating();
    Environment::Instance->CoinActivated(*this);
}

void Coin::Deactivating() {
    // A coin may be deactivated when no environment exists.
    if (Environment::Instance) Environment::Instance->CoinDeactivated(*this);
}

void Coin::Interact() {
    myAnimator->SetTrigger("collect");
    Streak& streak = PerGame<Streak>();
    const bool isQuick = Time::Now() - streak.lastCoinSoundTime <= kStreakSeconds;
    // The pause is measured from the previous coin, not from the first: after a break, coins at
    // 10.0, 10.4 and 10.8 s ring at 1, 1.1 and 1.2, and one at 11.4 s drops back to 1.
    streak = {Time::Now(), isQuick ? streak.addingPitch + kPitchPerCoin : 0};
    Mixer::Play(coinSound, 1, 1 + streak.addingPitch);
}

}  // namespace zarvo
