#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace zarvo {

// A parallax layer. With a `moveAmount` of 1 it keeps its place on the screen, with 0 its place in the world.
class BackgroundLayer : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void Move(platform::Vector3 move);

protected:
    static bool IsWellBehindView(float x);

private:
    float moveAmount = 0;
};

// A layer whose children are equally spaced, from left to right. Each jumps ahead once its pivot is behind
// the view.
class BackgroundEqualLayer final : public BackgroundLayer {
private:
    void OnCreate() override;
    void Update() override;

    size_t index = 0;
    float width = 0;
};

// A piece of an unequal layer.
class BackgroundElement final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // Where its street front ends.
    float LastX() const;
    void BeginAt(float x);

private:
    platform::Rect streetSurface;
};

// A layer of elements of different widths, laid end to end.
class BackgroundUnequalLayer : public BackgroundLayer {
private:
    void Start() override;
    void Update() override;

    std::vector<platform::Ref<BackgroundElement>> elements;
    size_t index = 0;
};

// The row of street fronts.
class BackgroundShopsLayer final : public BackgroundUnequalLayer {};

// Set on a layer whose foot is always covered by nearer layers: nothing of it is drawn below that height.
class HiddenBelow final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Draw(platform::Pen& pen) override;

    float y = 0;  // in the world
};

}  // namespace zarvo
