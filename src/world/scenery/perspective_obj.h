#pragma once

#include <limits>

#include "platform/core/component.h"

namespace zarvo {

// Scenery that drifts against its target's movement.
class PerspectiveObj final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void LateUpdate() override;

    platform::Ref<platform::Node> Target;
    float Ratio = 0;
    float lastX = 0;
};

// Scenery that leans away from its target, within a range of world x.
class PerspectiveObj_Fix : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void LateUpdate() override;
    void Place();
    virtual float X() const;
    virtual void SetX(float x);

    platform::Ref<platform::Node> Target;
    float Ratio = 0;
    float MinX = std::numeric_limits<float>::lowest();
    float MaxX = std::numeric_limits<float>::max();
    float startX = 0;
};

// The same within a range of local x.
class PerspectiveObj_FixLocal final : public PerspectiveObj_Fix {
private:
    float X() const override;
    void SetX(float x) override;
};

}  // namespace zarvo
