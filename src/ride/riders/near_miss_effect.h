#pragma once

#include "platform/core/math.h"
#include "shell/helpers/fish.h"
#include "shell/helpers/pool.h"

namespace zarvo {

// The burst that marks a near miss.
class NearMissEffect final : public Fish {
public:
    void Describe(platform::Schema& schema) override;

    using Fish::Activate;
    void Activate(platform::Vector3 position);
};

class NearMissEffectsPool final : public Pool<NearMissEffect> {};

}  // namespace zarvo
