#pragma once

#include <vector>

#include "platform/core/component.h"

namespace platform {
class Animator;
}

namespace zarvo {

// The store's hanging signs, which swing when their list stops moving.
class CategoriesPanel final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void MoveEnded();
    void DragEnded() { MoveEnded(); }
    void AnimateButtons();

private:
    void Update() override;

    std::vector<platform::Ref<platform::Animator>> buttonAnimators;
    platform::Ref<platform::Node> contentTransform;
    float waitBetween = 1;

    float lastAnimateButtonsTime = 0;
    float lastY = 0;
    float move = 0;
};

}  // namespace zarvo
