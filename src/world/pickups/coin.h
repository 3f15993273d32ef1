#pragma once

#include "platform/audio/audio_clip.h"
#include "shell/helpers/pool.h"
#include "world/environment_object.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// A coin lying on the road.
class Coin final : public EnvironmentObject {
public:
    void Describe(platform::Schema& schema) override;

    // A taken coin stays on the road while it flies up.
    bool AlreadyTaken() const { return AlreadyInteracted(); }

    int value = 1;

private:
    void Activating() override;
    void Deactivating() override;
    void Interact() override;

    platform::Ref<platform::Animator> myAnimator;
    platform::AudioClip coinSound;
};

class CoinsPool final : public Pool<Coin> {};

}  // namespace zarvo
