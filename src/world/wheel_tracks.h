#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace zarvo {

// A ring of skid marks, laid behind a braking wheel.
class WheelTracks final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // Lays the next mark under the wheel at that position, once that is far enough from the last one.
    void SetUp(platform::Vector3 position, float z);

private:
    void Start() override;

    platform::Template markTemplate;
    int count = 0;
    std::vector<platform::Ref<platform::Node>> tracks;
    platform::Vector3 lastPosition;
    size_t index = 0;
};

}  // namespace zarvo
