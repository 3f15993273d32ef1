/*
 * Keeps the background filled as the view moves on, and clips what nearer layers cover. The two
 * repeating layers treat their pieces as a ring in which index marks the rearmost; once that is
 * well behind the view it goes to the front and the next one becomes rearmost. HiddenBelow narrows
 * the pen's clip instead of moving anything.
 */
#include "world/scenery/background_layer.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(BackgroundLayer);
REGISTER_COMPONENT(BackgroundEqualLayer);
REGISTER_COMPONENT(BackgroundElement);
REGISTER_COMPONENT(BackgroundUnequalLayer);
REGISTER_COMPONENT(BackgroundShopsLayer);
REGISTER_COMPONENT(HiddenBelow);

constexpr float kCautionMetres = 2;

void BackgroundLayer::Describe(Schema& schema) {
    schema.Field("moveAmount", moveAmount);
}

void BackgroundLayer::Move(Vector3 move) {
    if (moveAmount != 0) GetNode().Translate(move * moveAmount);
}

// A piece at x = 10 counts as behind once the view's left edge passes 12. Without an environment
// the answer is false and the pieces stay put.
bool BackgroundLayer::IsWellBehindView(float x) {
    return Environment::Instance && Environment::Instance->View().Left() > x + kCautionMetres;
}

void BackgroundEqualLayer::OnCreate() {
    const auto& items = GetNode().Children();
    // A single child has no spacing to measure and would divide by zero below; with none, Update
    // would have nothing to index.
    if (items.size() < 2) return SetEnabled(false);
    const float span = items.back()->LocalPosition().x - items.front()->LocalPosition().x;
    // One full round is the span plus one gap: children at 0, 10 and 20 give 20 + 10 = 30, so the
    // first lands at 30, one gap after the last.
    width = span + span / static_cast<float>(items.size() - 1);
}

void BackgroundEqualLayer::Update() {
    const auto& items = GetNode().Children();
    Node& item = *items[index];
    if (!IsWellBehindView(item.X())) return;
    item.SetLocalX(item.LocalPosition().x + width);
    index = (index + 1) % items.size();
}

void BackgroundElement::Describe(Schema& schema) {
    schema.Field("streetSurface", streetSurface);
}

float BackgroundElement::LastX() const {
    return GetNode().X() + streetSurface.Right();
}

void BackgroundElement::BeginAt(float x) {
    // The surface is relative to the node. If it runs from -1 to 5, BeginAt(10) puts the node at
    // 11 and LastX gives 16.
    GetNode().SetX(x - streetSurface.x);
}

void BackgroundUnequalLayer::Start() {
    elements = GetNode().GetAllInChildren<BackgroundElement>();
    if (elements.empty() || !Environment::Instance) return SetEnabled(false);
    float x = Environment::Instance->View().Left();
    for (const auto& element : elements) {
        element->BeginAt(x);
        x = element->LastX();
    }
}

void BackgroundUnequalLayer::Update() {
    if (!IsWellBehindView(elements[index]->LastX())) return;
    // The foremost is the one before index in the ring: with 4 elements and index 0 it is 3.
    // Adding the size before taking 1 off keeps the unsigned value from wrapping.
    const size_t foremost = (index + elements.size() - 1) % elements.size();
    elements[index]->BeginAt(elements[foremost]->LastX());
    index = (index + 1) % elements.size();
}

void HiddenBelow::Describe(Schema& schema) {
    schema.Field("y", y);
}

void HiddenBelow::Draw(Pen& pen) {
    // The height on the screen, whatever this layer's own parallax.
    const Transform worldToScreen = pen.toScreen * GetNode().WorldTransform().Inverse();
    const float bottom = worldToScreen.Apply(Vector2{0, y}).y;
    Rect& clip = pen.clip;
    if (bottom <= clip.Bottom()) return;
    // Worked out before clip.y moves, while Top() still gives the old edge. A clip from 0 to 10
    // with bottom at 4 becomes y 4, height 6.
    clip.height = std::max(0.f, clip.Top() - bottom);
    clip.y = bottom;
    if (clip.height == 0) pen.opacity = 0;
}

}  // namespace zarvo
