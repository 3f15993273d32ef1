#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/corners.h"
#include "platform/render/picture.h"

namespace platform {

class DrawList;
class Node;

// What a node is drawn with. A component that changes it does so for everything under the node.
struct Pen {
    DrawList* list = nullptr;
    Transform toScreen;
    float opacity = 1;
    Rect clip;
    std::optional<float> canvasDepth;  // a canvas is one flat sheet in the world's order
    float steadyScale = 0;             // the pixels per unit of a screen canvas, at which text is kept crisp
};

// One frame as pieces of pictures on the screen, from back to front. It is good until the nodes next change.
class DrawList final {
public:
    struct Quad {
        Corners corners;
        Corners picturePoints;
        Color color;
        Rect clip;
        const PictureInfo* picture;
        bool mayAbut;  // another may lie edge to edge with it
    };

    DrawList();

    // Starts afresh with what every camera, and then every screen canvas, shows.
    void Collect();

    // Takes nothing that is off screen or clear. An empty picture is plain colour.
    void Add(const Pen& pen, const Picture& picture, const Corners& corners, const Corners& picturePoints,
             Color color, bool mayAbut = false);

    // On a canvas, what comes next covers what came before, whatever their depths.
    void Cover() { ++layer; }

    size_t Size() const { return order.size(); }
    const Quad& operator[](size_t index) const { return quads[order[index].quad]; }
    Color Background() const { return background; }

private:
    struct Place {
        float depth;
        std::uint32_t layer;
        float depthInLayer;
        std::uint32_t quad;
    };

    void CollectView(Node& top, Pen pen);
    void Visit(Node& node, const Pen& parentPen);

    Picture plain;
    Color background;
    std::vector<const Node*> viewTops;  // each is drawn by its own camera or canvas alone
    std::vector<Quad> quads;
    std::vector<Place> order;
    std::uint32_t layer = 0;
};

}  // namespace platform
