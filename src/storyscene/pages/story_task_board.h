#pragma once

#include <string>

#include "platform/core/component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace zarvo {

// Says what to do next. A new task flips the board, and its clip calls ChangeText half-way.
class Story_TaskBoard final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Refresh();
    void ChangeText();

private:
    void Start() override;

    platform::Ref<platform::Node> gradiantObj;
    platform::Ref<platform::Animator> baseAnimator;
    platform::Ref<platform::Text> taskText;
    std::string nextText;
};

}  // namespace zarvo
