/*
 * Pops up a piece at a given position with a sound, then hides it again. That happens half a
 * second after the AnimDone action, or when CheckForDeactivateFromBehind finds it too far left of
 * the view.
 */
#include "world/pickups/showing_coin.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(ShowingCoin);
REGISTER_COMPONENT(ShowingCoinsPool);

constexpr float kLingerSeconds = 0.5f;

void ShowingCoin::Describe(Schema& schema) {
    schema.Field("sound", sound);
    schema.Action("AnimDone", [this] { Invoke(kLingerSeconds, [this] { Deactivate(); }); });
}

void ShowingCoin::Activate(Vector3 position) {
    // Placed before activation, so that it does not start at its last position.
    GetNode().SetPosition(position);
    Activate();
    sound->Play();
}

void ShowingCoin::CheckForDeactivateFromBehind(float margin) {
    if (Environment::Instance->View().Left() - margin > GetNode().X()) Deactivate();
}

}  // namespace zarvo
