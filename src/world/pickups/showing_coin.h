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

private:
    platform::Ref<platform::AudioSource> sound;
};

class ShowingCoinsPool final : public Pool<ShowingCoin> {};

}  // namespace zarvo
