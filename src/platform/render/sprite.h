#pragma once

#include <optional>

#include "platform/render/graphic.h"

namespace platform {

// A picture in the world, with its pivot on the node. Disabling the component hides it.
class Sprite final : public Graphic {
public:
    static constexpr float kDrawingUnitsPerMetre = 100;

    void Describe(Schema& schema) override;

    Picture GetPicture() const override { return picture; }
    void SetPicture(Picture value) override { picture = std::move(value); }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }

    // Stretches the picture to so many metres. With a size and no picture it is a plain rectangle.
    void SetSize(std::optional<Vector2> metres) { size = metres; }

    // In metres: around the node before flipping, and in the world.
    Rect LocalBounds() const;
    Rect Bounds() const;

private:
    void Draw(Pen& pen) override;

    Picture picture;
    std::optional<Vector2> size;
    bool flipX = false;
};

}  // namespace platform
