#pragma once

#include "platform/core/component.h"

namespace zarvo {

// A far layer of a place. It follows the camera part of the way, and so seems to lie deep behind the street.
class Story_Parallax final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    float follow = 0;  // 0 stands in the street, 1 is as far as the sky
    float restX = 0;
};

}  // namespace zarvo
