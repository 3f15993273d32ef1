#pragma once

#include <string>

#include "platform/core/component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace zarvo {

struct StoryPart;

// The note that names the story's current goal as a run begins, and then leaves again.
class StoryPanel final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate();
    void Deactivate();

private:
    // What is still missing of the groom's suit; empty when he is wearing all of it.
    std::string SuitReminder(const StoryPart& part) const;
    void Show(const std::string& goal, const std::string& toGo);

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Text> togoText;
    float stayDuration = 4;
};

}  // namespace zarvo
