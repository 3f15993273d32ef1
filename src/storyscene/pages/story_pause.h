#pragma once

#include "platform/core/component.h"

namespace zarvo {

// The pause page. Nothing in the street can hurt the courier, so time runs on behind it.
class Story_Pause final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Active();
    void Deactive();
    void OnContinueClick();
    void OnMenuClick();
};

}  // namespace zarvo
