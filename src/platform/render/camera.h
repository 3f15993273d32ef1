#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// An orthographic view of the world, centred on its node. Cameras are drawn in rising depth, under every
// screen canvas. One that `sees` a node draws only what is under it, and the others leave that out.
class Camera final : public Component {
public:
    void Describe(Schema& schema) override;

    // The active cameras, in the order drawn.
    static std::vector<Camera*> All();
    // The first that sees the whole world, or else the first; null when there is none.
    static Camera* Main();
    // The camera that draws the node; null when there is none.
    static Camera* Showing(const Node& node);

    // Half the view's height in metres, as asked for.
    float Size() const { return size; }
    void SetSize(float metres) { size = metres; }
    float Aspect() const;

    // What is really in view: more than Size() on a screen narrower than `minAspect`.
    float HalfHeight() const { return size * std::max(1.f, minAspect / Aspect()); }
    float HalfWidth() const { return HalfHeight() * Aspect(); }
    Rect Bounds() const;

    // The part of the screen that it draws in, from 0 to 1.
    Rect Viewport() const { return viewport; }
    void SetViewport(Rect value) { viewport = value; }
    Rect ScreenArea() const;

    Color Background() const { return background; }
    void SetBackground(Color value) { background = value; }
    Node* Subject() const { return subject.Get(); }

    // Viewport points run from (0, 0) at the view's bottom left to (1, 1).
    Vector2 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector2 point) const;
    Transform WorldToScreen() const;

private:
    void OnBuilt() override;

    float size = 6;
    float minAspect = 0;
    Rect viewport{0, 0, 1, 1};
    int depth = 0;
    Color background{0, 0, 0, 0};
    Ref<Node> subject;
};

}  // namespace platform
