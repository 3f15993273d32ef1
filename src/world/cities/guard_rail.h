#pragma once

#include <array>

#include "world/cities/piece_loop.h"
#include "world/obstacle.h"

namespace zarvo {

// A long rail beside a lane. It stays where it is until it is built again.
class GuardRail final : public Obstacle {
public:
    // The lane of a rail that is only scenery.
    static constexpr int kNoLane = -1;

    void Describe(platform::Schema& schema) override;

    using Obstacle::Activate;
    void Activate(float x, int newLane, float length);

private:
    void Update() override;
    void PlaceEndCap();

    PieceLoop loop;
    std::array<platform::Ref<platform::Node>, 2> startEndTransforms;
};

}  // namespace zarvo
