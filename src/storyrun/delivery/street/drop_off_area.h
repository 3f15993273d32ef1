#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Sprite;
}

namespace zarvo {

// The marked stretch of pavement where a due parcel is handed over. It begins at its node and runs right.
class DropOffArea final : public platform::Component {
public:
    enum class COLORTYPES { Green, Yellow, Red };

    void Describe(platform::Schema& schema) override;

    void Activate(platform::Vector3 position, float newWidth, COLORTYPES color);
    void Deactivate();
    bool IsInArea(platform::Vector3 pos) const;
    void SetColor(platform::Color color, float alpha);

private:
    void Update() override;
    platform::Color CurrentColor() const { return colors.at(static_cast<size_t>(currentColor)); }

    platform::Ref<platform::Node> endPieceTransform;
    platform::Ref<platform::Node> middlePiece;
    std::vector<platform::Ref<platform::Sprite>> mySprites;
    std::array<platform::Color, 3> colors;
    platform::Vector3 offset;
    float animationDuration = 0;
    platform::Ref<platform::Node> arrow;

    COLORTYPES currentColor = COLORTYPES::Green;
    float width = 0;
    float time = 0;
};

}  // namespace zarvo
