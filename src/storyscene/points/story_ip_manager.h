#pragma once

#include <vector>

#include "platform/core/component.h"
#include "storyscene/hook_order.h"

namespace zarvo {

class InteractivePoint;
class Story_IPVisual;

// The pool of markers. A point that is enabled while none is free goes without one.
class Story_IPManager final : public platform::Component {
public:
    static inline platform::Ref<Story_IPManager> Instance;

    void Describe(platform::Schema& schema) override;

    void OnEnableIP(InteractivePoint& point);
    void OnDisableIP(InteractivePoint& point);
    bool CanClick() const;
    platform::Ref<Story_IPVisual> GetFreeVisual() const;

private:
    int Priority() const override { return kStoryServicePriority; }
    void OnCreate() override { Instance = this; }

    std::vector<platform::Ref<Story_IPVisual>> Visuals;
};

}  // namespace zarvo
