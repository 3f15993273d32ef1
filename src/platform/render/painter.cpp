/*
 * Turns a sorted draw list into SDL geometry calls. Paint first has the atlas place the picture of
 * each quad, which fills regions with one entry per quad at the same index, and only then draws.
 * Neighbouring quads with the same texture and clip form a run, and PaintRun sends each run as one
 * batch of triangles. Colours are multiplied by their alpha on the way, and y is flipped, because
 * the list has it pointing up and SDL down.
 */
#include "platform/render/painter.h"

#include <SDL.h>

#include "platform/device/window.h"
#include "platform/render/draw_list.h"

namespace platform {
namespace {

// Far from the origin, floats put the edges of two neighbouring tiles up to this far apart.
constexpr float kSeamPixels = 0.25f;

// Rounds to the nearest step after clamping: 0.5 gives 128.
Uint8 Byte(float channel) {
    return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f);
}

// The source is added as it is and only the target is scaled by 1 - alpha, because the source
// colour already has its alpha in it.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The screen area that the whole picture would take, were it everywhere as magnified as along the quad's more
// magnified side.
float ScreenAreaOf(const DrawList::Quad& quad) {
    const Vector2 box = quad.picture->box.Size();
    float scale = 0;
    // Corners 1 and 3 are the two neighbours of corner 0. If 100 pixels show half of a picture 100
    // wide and 50 high, the scale is 2 and the area 100 * 50 * 4 = 20000. A side with no length in
    // the picture tells nothing and is passed over.
    for (const int corner : {1, 3}) {
        const float inPicture = ((quad.picturePoints[corner] - quad.picturePoints[0]) * box).Length();
        if (inPicture > 0)
            scale = std::max(scale, (quad.corners[corner] - quad.corners[0]).Length() / inPicture);
    }
    return box.x * box.y * scale * scale;
}

// Lengthens the quad by kSeamPixels at both ends, along the side from corner 0 to 1 only; its
// height stays.
Corners Widened(Corners corners) {
    const Vector2 across = corners[1] - corners[0];
    const Vector2 extra = across * (kSeamPixels / across.Length());
    return {corners[0] - extra, corners[1] + extra, corners[2] + extra, corners[3] - extra};
}

// Exact for an upright quad, and near enough for a turned one.
float AreaWithin(const Corners& corners, const Rect& clip) {
    const Vector2 rising = corners[2] - corners[0], falling = corners[3] - corners[1];
    // Half the cross product of the diagonals is the area. It is then scaled by the share of the
    // bounds inside the clip: a 10 by 10 square that is half in view counts 50.
    const float area = std::abs(rising.x * falling.y - rising.y * falling.x) / 2;
    const Rect bounds = BoundsOf(corners), seen = Intersection(bounds, clip);
    return area > 0 ? area * (seen.width * seen.height) / (bounds.width * bounds.height) : 0;
}

}  // namespace

Painter::Painter(Window& window) : window(window), atlas(window.Renderer()) {}

// Defined here because the header only declares SDL_Vertex, and destroying the vector needs the
// full type.
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list, double seconds) {
    atlas.BeginFrame(seconds);
    PlacePictures(list);
    // When Trim reports a change, the regions are looked up afresh. The limit is tested before
    // Trim is called, so no reported change goes without a new placing.
    for (int again = 0; again < 2 && atlas.Trim(); ++again) PlacePictures(list);

    SDL_Renderer* renderer = window.Renderer();
    const Color background = list.Background();
    SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer);

    drawCalls = 0;
    paintedPixels = 0;
    for (size_t first = 0, end = 0; first < list.Size(); first = end) {
        // Only neighbours are joined, since the order from back to front must hold: under one
        // clip, textures A A B A take three calls.
        while (end < list.Size() && regions[end].texture == regions[first].texture &&
               list[end].clip == list[first].clip) {
            ++end;
        }
        PaintRun(list, first, end);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

void Painter::PlacePictures(const DrawList& list) {
    regions.clear();
    for (size_t i = 0; i < list.Size(); ++i) {
        regions.push_back(atlas.Place(*list[i].picture, ScreenAreaOf(list[i])));
    }
}

void Painter::PaintRun(const DrawList& list, size_t first, size_t end) {
    const Rect& clip = list[first].clip;
    // Edges are rounded and sizes taken from the rounded edges, so clips that share an edge still
    // meet. In a window 720 high, a clip from 100 up to 700 starts at y = 20 and is 600 high.
    const int left = RoundToInt(clip.Left()), top = RoundToInt(clip.Top());
    const SDL_Rect scissors{left, window.Height() - top, RoundToInt(clip.Right()) - left,
                            top - RoundToInt(clip.Bottom())};
    if (SDL_RectEmpty(&scissors)) return;

    vertices.clear();
    indices.clear();
    bool isOpaque = true;
    for (size_t i = first; i < end; ++i) {
        const DrawList::Quad& quad = list[i];
        const Atlas::Region& region = regions[i];
        const float alpha = Clamp01(quad.color.a);
        const SDL_Color tint{Byte(quad.color.r * alpha), Byte(quad.color.g * alpha),
                             Byte(quad.color.b * alpha), Byte(alpha)};
        // One see-through quad makes the whole run blend.
        isOpaque &= region.opaque && tint.a == 255;
        // Widened tiles overlap their neighbours, which would show as a darker or lighter line if
        // they were not fully opaque.
        const bool isTile = quad.mayAbut && region.solidSides && tint.a == 255;
        const Corners corners = isTile ? Widened(quad.corners) : quad.corners;
        paintedPixels += AreaWithin(corners, clip);

        // Two triangles, counted from the vertices so far, so this must come before the quad's own
        // are pushed. The second quad gets 4, 5, 6 and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<int>(vertices.size()) + corner);
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            const Vector2 point = quad.picturePoints[corner];
            vertices.push_back(
                {{corners[corner].x, window.Height() - corners[corner].y},
                 tint,
                 {region.u + point.x * region.width, region.v + (1 - point.y) * region.height}});
        }
    }

    SDL_Texture* texture = regions[first].texture;
    SDL_RenderSetClipRect(window.Renderer(), &scissors);
    // The mode belongs to the texture, which other runs may share, so it is set anew each time.
    SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlending());
    SDL_RenderGeometry(window.Renderer(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++drawCalls;
}

float Painter::Overdraw() const {
    return paintedPixels / static_cast<float>(window.Width() * window.Height());
}

Bitmap Painter::ReadPixels() {
    Bitmap shot(window.Width(), window.Height());
    const SDL_Rect area{0, 0, shot.width, shot.height};
    // RGBA32 means bytes in the order r, g, b, a on any machine, and the rows follow each other
    // without padding.
    SDL_RenderReadPixels(window.Renderer(), &area, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                         shot.width * Bitmap::kChannels);
    return shot;
}

}  // namespace platform
