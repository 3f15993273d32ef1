/*
 * Draws a picture, or a plain rectangle, as one quad. Drawing and world bounds both start from the
 * same local rectangle in metres and apply the flip after it.
 */
#include "platform/render/sprite.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"

namespace platform {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Schema& schema) {
    schema.Field("image", picture);
    schema.Field("color", color);
    schema.Field("flipX", flipX);
    schema.Field("size", size);
}

Rect Sprite::LocalBounds() const {
    if (!picture && !size) return {};
    // The square from -1 to 1 stands in for a missing picture, so the size alone decides the
    // extent: 3 by 2 metres gives {-1.5, -1, 3, 2}.
    const Rect box = picture ? picture.Info().box : Rect{-1, -1, 2, 2};
    constexpr float kMetres = 1 / kDrawingUnitsPerMetre;
    const Vector2 scale =
        size ? Vector2{size->x / box.width, size->y / box.height} : Vector2{kMetres, kMetres};
    return {box.x * scale.x, box.y * scale.y, box.width * scale.x, box.height * scale.y};
}

Rect Sprite::Bounds() const {
    Transform placement = GetNode().WorldTransform();
    if (flipX) placement.xAxis = -placement.xAxis;
    return BoundsOf(CornersOf(LocalBounds(), placement));
}

void Sprite::Draw(Pen& pen) {
    if (!picture && !size) return;
    Rect area = LocalBounds();
    if (flipX) area = {-area.x, area.y, -area.width, area.height};
    pen.list->Add(pen, picture, CornersOf(area, pen.toScreen), kWholePicture, color, /*mayAbut=*/true);
}

}  // namespace platform
