#pragma once

#include "platform/core/math.h"
#include "shell/helpers/fish.h"
#include "shell/helpers/pool.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

// A piece that pops up where an award is paid. It is only for show.
class ShowingCoin final : public Fish {
public:
    void Describe(platform::Schema& schema) override;

    using Fish::Activate;
    void Activate(platform::Vector3 position);
    // Hides it if it lies so far behind the view.
    void CheckForDeactivateFromBehind(float margin);

private:
    platform::Ref<platform::AudioSource> sound;
};

class ShowingCoinsPool final : public Pool<ShowingCoin> {};

}  // namespace zarvo
