#pragma once

#include "platform/core/component.h"

namespace zarvo {

// Shows the drops on the pavement while it rains.
class Story_SideWalk final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;

    platform::Ref<platform::Node> rainDrops;
};

}  // namespace zarvo
