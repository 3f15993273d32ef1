/*
 * Gathers the quads of a frame by walking the node tree under each camera and then each screen
 * canvas. Collect makes a pen for each view, Visit carries it down the tree for components to draw
 * with, and Add files what they draw in two vectors: quads holds the data, while order holds sort
 * keys that index into it. The tops of all views must be known before the first walk, because
 * Visit leaves them to their own view.
 */
#include "platform/render/draw_list.h"

#include "platform/core/world.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/typesetter.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr Color kInk{0.169f, 0.129f, 0.208f, 1};
// An alpha below this rounds to 0 of 255, so nothing would show.
constexpr float kLeastAlpha = 0.5f / 255;

}  // namespace

DrawList::DrawList() {
    // One white pixel leaves a quad's own colour unchanged. The list owns it, so pointers to its
    // info stay good between frames.
    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, 255);
    plain = Picture::FromBitmap(std::move(white));
}

void DrawList::Collect() {
    quads.clear();
    order.clear();
    viewTops.clear();
    layer = 0;
    background = kInk;
    Typesetter::Current().Trim();

    const std::vector<Camera*> cameras = Camera::All();
    std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases) canvas->Arrange();
    // Canvases in the world are arranged as well, but leave this list: the cameras' walks reach
    // them through the tree.
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->IsInWorld(); });
    for (const Canvas* canvas : canvases) viewTops.push_back(&canvas->GetNode());
    for (const Camera* camera : cameras) {
        if (camera->Subject()) viewTops.push_back(camera->Subject());
    }

    for (const Camera* camera : cameras) {
        const Pen pen{this, camera->WorldToScreen(), 1, Intersection(camera->ScreenArea(), Screen::Area())};
        // An opaque background over the full screen hides whatever earlier cameras gave, so that
        // is dropped and the colour becomes the one the frame starts from.
        if (camera->Background().a >= 1 && pen.clip == Screen::Area()) {
            quads.clear();
            order.clear();
            background = camera->Background();
        } else {
            Add(pen, {}, CornersOf(pen.clip), kWholePicture, camera->Background());
        }
        CollectView(camera->Subject() ? *camera->Subject() : World::Current().Root(), pen);
    }
    for (const Canvas* canvas : canvases) {
        CollectView(canvas->GetNode(),
                    {this, canvas->WorldToScreen(), 1, Screen::Area(), 0.f, Canvas::Scale()});
    }
}

void DrawList::CollectView(Node& top, Pen pen) {
    if (!top.IsShownInTree()) return;
    // The walk begins at top, so the transform and opacity that its ancestors would have handed
    // down are put in here.
    if (top.Parent()) pen.toScreen = pen.toScreen * top.Parent()->WorldTransform();
    for (const Node* above = top.Parent(); above; above = above->Parent()) pen.opacity *= above->Opacity();

    const size_t first = order.size();
    Visit(top, pen);
    // Only this view's part is sorted, which keeps it in front of earlier views and of its own
    // background quad. The greatest depth comes first, and the quad index settles ties, since
    // std::sort is not stable.
    std::sort(order.begin() + first, order.end(), [](const Place& a, const Place& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depthInLayer != b.depthInLayer) return a.depthInLayer > b.depthInLayer;
        return a.quad < b.quad;
    });
}

void DrawList::Visit(Node& node, const Pen& parentPen) {
    Pen pen = parentPen;
    pen.opacity *= node.Opacity();
    if (pen.opacity < kLeastAlpha) return;
    pen.toScreen = parentPen.toScreen * node.LocalTransform();

    for (const auto& component : node.Components()) {
        if (component->IsActive()) component->Draw(pen);
    }
    for (const auto& child : node.Children()) {
        if (child->IsShown() && std::ranges::find(viewTops, child.get()) == viewTops.end())
            Visit(*child, pen);
    }
    // The canvas depth changed at this node, so its subtree is one sheet. A new layer puts later
    // quads of the same depth in front of it.
    if (pen.canvasDepth != parentPen.canvasDepth) Cover();
}

void DrawList::Add(const Pen& pen, const Picture& picture, const Corners& corners,
                   const Corners& picturePoints, Color color, bool mayAbut) {
    color.a *= pen.opacity;
    const Rect bounds = BoundsOf(corners);
    // Written as a negation, the area test turns away NaN as well as 0.
    if (color.a < kLeastAlpha || !(bounds.width * bounds.height > 0) || !bounds.Overlaps(pen.clip)) return;

    const float depth = pen.toScreen.origin.z;
    // The index is the size before the push below, so the order of these two matters. The quad
    // then keeps a bare pointer to the picture's info, which must outlive its use in this frame.
    order.push_back(
        {pen.canvasDepth.value_or(depth), layer, depth, static_cast<std::uint32_t>(quads.size())});
    quads.push_back({corners, picturePoints, color, pen.clip, &(picture ? picture : plain).Info(), mayAbut});
}

}  // namespace platform
