#pragma once

#include "platform/render/graphic.h"

namespace platform {

// The side from which a partly filled image grows; the round ones sweep from twelve o'clock.
enum class FillFrom { right, left, bottom, top, clockwise, anticlockwise };

// A picture stretched over its node's Box, or plain colour when it has none. A picture with slice borders
// keeps them unstretched. On a node without a Box it has its own size and pivot.
class Image final : public Graphic {
public:
    void Describe(Schema& schema) override;

    Picture GetPicture() const override { return picture; }
    void SetPicture(Picture value) override { picture = std::move(value); }
    float Fill() const override { return fill; }
    void SetFill(float fraction) override { fill = Clamp01(fraction); }

private:
    void Draw(Pen& pen) override;
    Rect Area() const;
    Rect FilledPart(Rect area) const;
    void DrawSlices(const Pen& pen, const Rect& area) const;
    void DrawSweep(const Pen& pen, const Rect& area) const;

    Picture picture;
    bool keepsAspect = false;
    float sliceScale = 1;
    float fill = 1;
    FillFrom fillFrom = FillFrom::right;
};

}  // namespace platform
