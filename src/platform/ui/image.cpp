/*
 * Draws a picture or plain colour as textured quads over an area taken from the node's Box or from
 * the picture itself. A straight fill goes through DrawSlices, which cuts the area into a grid of
 * up to nine quads and trims them to the filled part. A partial round fill goes through DrawSweep,
 * which fans quads out from the middle and takes no notice of slice borders. Positions are worked
 * out in the node's own coordinates and go through the pen's transform last.
 */
#include "platform/ui/image.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/ui/box.h"

namespace platform {
namespace {

// The three stretches of a nine-slice along one axis: where they meet on the canvas and in the picture.
struct Cuts {
    // With length 100, picture length 50, borders of 10 and scale 1, the canvas cuts are 0, 10,
    // 90, 100 and the picture cuts 0, 0.2, 0.8, 1. The scaled borders must fit into the length, or
    // the cuts would cross.
    Cuts(float start, float length, float pictureLength, float before, float after, float scale)
        : onCanvas{start, start + before * scale, start + length - after * scale, start + length},
          inPicture{0, before / pictureLength, 1 - after / pictureLength, 1} {}

    // Keeps only what lies between two canvas coordinates.
    Cuts Within(float low, float high) const {
        // Moved cuts get a new picture point, so the picture is trimmed and not squeezed. Keeping
        // 0 to 50 of the cuts 0, 10, 90, 100 leaves 0, 10, 50, 50 with picture points 0, 0.2, 0.5,
        // 0.5; the last stretch is then empty.
        Cuts kept = *this;
        for (size_t i = 0; i < onCanvas.size(); ++i) {
            // std::clamp needs its bounds in order, hence the max.
            kept.onCanvas[i] = std::clamp(onCanvas[i], low, std::max(low, high));
            if (kept.onCanvas[i] != onCanvas[i]) kept.inPicture[i] = PicturePointAt(kept.onCanvas[i]);
        }
        return kept;
    }

    float PicturePointAt(float at) const {
        const size_t i = at < onCanvas[1] ? 0 : at < onCanvas[2] ? 1 : 2;
        const float length = onCanvas[i + 1] - onCanvas[i];
        // An empty stretch gives its starting point, which avoids a division by zero.
        return length > 0 ? Lerp(inPicture[i], inPicture[i + 1], (at - onCanvas[i]) / length) : inPicture[i];
    }

    std::array<float, 4> onCanvas;
    std::array<float, 4> inPicture;
};

// Where a ray from the middle of the unit square leaves it; `turn` counts clockwise from the top, 0 to 1.
Vector2 RimPoint(float turn) {
    const float angle = turn * 360 * kRadiansPerDegree;
    const Vector2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component puts the point on the edge: a turn of 0.125 has equal
    // components and lands on the corner (1, 1).
    return Vector2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Schema& schema) {
    schema.Field("image", picture);
    schema.Field("color", color);
    schema.Field("keepAspect", keepsAspect);
    schema.Field("sliceScale", sliceScale);
    schema.Field("fill", fill);
    schema.Field("fillFrom", fillFrom);
}

Rect Image::Area() const {
    // Plain colour has no size of its own, so it uses the nearest box above, or an empty area,
    // which Draw skips.
    if (picture && !GetNode().Get<Box>()) return picture.Info().box;
    const Box* box = Box::Around(GetNode());
    const Rect room = box ? box->LocalRect() : Rect{};
    if (!picture || !keepsAspect) return room;

    const Vector2 natural = picture.Info().box.Size();
    // The smaller ratio lets the whole picture fit: 50x50 in a room of 200x100 is scaled by 2 to
    // 100x100 and centred.
    const Vector2 size = natural * std::min(room.width / natural.x, room.height / natural.y);
    return {room.Center().x - size.x / 2, room.Center().y - size.y / 2, size.x, size.y};
}

// Right and top also move the origin, so that the far edge stays put: 200 wide, filled 0.25 from
// the right, becomes 50 wide starting at 150. The round kinds get here only when full, and return
// at once.
Rect Image::FilledPart(Rect area) const {
    if (fill >= 1) return area;
    if (fillFrom == FillFrom::right) area.x += area.width * (1 - fill);
    if (fillFrom == FillFrom::top) area.y += area.height * (1 - fill);
    (fillFrom == FillFrom::left || fillFrom == FillFrom::right ? area.width : area.height) *= fill;
    return area;
}

void Image::Draw(Pen& pen) {
    const Rect area = Area();
    if (fill <= 0 || area.width <= 0 || area.height <= 0) return;
    pen.list->Cover();
    const bool isRound = fillFrom == FillFrom::clockwise || fillFrom == FillFrom::anticlockwise;
    // A full round fill is drawn as slices, which keeps its borders.
    isRound&& fill < 1 ? DrawSweep(pen, area) : DrawSlices(pen, area);
    pen.list->Cover();
}

void Image::DrawSlices(const Pen& pen, const Rect& area) const {
    // The unit box keeps the divisions by picture size valid when there is no picture.
    static const PictureInfo kPlain{"", {0, 0, 1, 1}, {}};
    const PictureInfo& info = picture ? picture.Info() : kPlain;
    const auto& slice = info.slice;
    // Borders that do not fit shrink all together, which keeps round corners round.
    float scale = sliceScale;
    // Two borders of 30 in a width of 40 bring the scale down to 2/3, so each takes 20.
    if (slice.left + slice.right > 0) scale = std::min(scale, area.width / (slice.left + slice.right));
    if (slice.top + slice.bottom > 0) scale = std::min(scale, area.height / (slice.top + slice.bottom));

    const Rect part = FilledPart(area);
    const Cuts across = Cuts(area.x, area.width, info.box.width, slice.left, slice.right, scale)
                            .Within(part.Left(), part.Right());
    const Cuts up = Cuts(area.y, area.height, info.box.height, slice.bottom, slice.top, scale)
                        .Within(part.Bottom(), part.Top());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (across.onCanvas[column] >= across.onCanvas[column + 1] ||
                up.onCanvas[row] >= up.onCanvas[row + 1]) {
                continue;
            }
            // Neighbours work their shared corners out from the same numbers, so no crack opens between them.
            Corners corners, points;
            // The corners run bottom left, bottom right, top right, top left.
            for (size_t i = 0; i < corners.size(); ++i) {
                const size_t x = column + (i == 1 || i == 2), y = row + i / 2;
                corners[i] = pen.toScreen.Apply(Vector2{across.onCanvas[x], up.onCanvas[y]});
                points[i] = {across.inPicture[x], up.inPicture[y]};
            }
            pen.list->Add(pen, picture, corners, points, color);
        }
    }
}

void Image::DrawSweep(const Pen& pen, const Rect& area) const {
    const float sense = fillFrom == FillFrom::clockwise ? 1 : -1;
    // Turns past the fill are held at it, so the last piece ends there; a negative turn mirrors
    // the sweep.
    const auto rim = [&](float turn) { return RimPoint(sense * std::min(turn, fill)); };
    // One quad for each quarter begun: middle, start, halfway, end. The halfway point of a full
    // quarter is a corner of the square, so the quad covers that corner. A fill of 0.3 gives a
    // full quarter and a sliver from 0.25 to 0.3.
    for (float start = 0; start < fill; start += 0.25f) {
        const Corners points{Vector2{0.5f, 0.5f}, rim(start), rim(start + 0.125f), rim(start + 0.25f)};
        Corners corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            // The same points serve as picture coordinates and as shares of the area.
            corners[i] = pen.toScreen.Apply(Vector2{area.x, area.y} + points[i] * area.Size());
        }
        pen.list->Add(pen, picture, corners, points, color);
    }
}

}  // namespace platform
