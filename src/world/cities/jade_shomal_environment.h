#pragma once

#include "world/cities/highway_environment.h"

namespace zarvo {

class Tunnel;

// The northern road, with its tunnels: only the two middle lanes lead through, and only cars and coins are
// met.
class JadeShomalEnvironment final : public HighwayEnvironment {
public:
    void Describe(platform::Schema& schema) override;
    bool CanChangeLaneTo(int lane, float startX, float endX) const override;

private:
    void InitializeEnvironment() override;
    void Update() override;
    void BuildRoadside();

    platform::Ref<Tunnel> tunnel;
    int tunnelLengthMin = 0;
    int tunnelLengthMax = 0;
};

}  // namespace zarvo
