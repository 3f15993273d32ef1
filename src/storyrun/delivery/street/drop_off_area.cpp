/*
 * Lays out a strip of pavement of variable width, fades it in and tells whether a position lies on
 * it. Activate places the pieces at zero opacity and enables the component; Update then raises the
 * opacity and disables the component once the fade is done.
 */
#include "storyrun/delivery/street/drop_off_area.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "shell/helpers/math_helper.h"

namespace zarvo {
namespace {

constexpr float kMiddlePiecesPerMetre = 10;
constexpr float kToleranceMetres = 0.5f;

}  // namespace

REGISTER_COMPONENT(DropOffArea);

void DropOffArea::Describe(platform::Schema& schema) {
    schema.Field("endPieceTransform", endPieceTransform);
    schema.Field("middlePiece", middlePiece);
    schema.Field("mySprites", mySprites);
    schema.Field("colors", colors);
    schema.Field("offset", offset);
    schema.Field("animationDuration", animationDuration);
    schema.Field("arrow", arrow);
}

void DropOffArea::Activate(platform::Vector3 position, float newWidth, COLORTYPES color) {
    width = newWidth;
    GetNode().SetPosition(position + offset);
    // A width of 3 scales the middle piece by 30 and puts the end piece at 3 and the arrow at 1.5.
    middlePiece->SetLocalScale({width * kMiddlePiecesPerMetre, 1});
    endPieceTransform->SetLocalPosition({width, 0, 0});
    arrow->SetLocalX(width / 2);

    currentColor = color;
    SetColor(CurrentColor(), 0);
    time = 0;
    SetEnabled(true);
    GetNode().Show();
}

void DropOffArea::Deactivate() {
    GetNode().Hide();
}

void DropOffArea::Update() {
    time += platform::Time::Delta();
    // Tested before the division below, so a duration of 0 gives full opacity at once.
    const bool hasFadedIn = time >= animationDuration;
    SetColor(CurrentColor(), hasFadedIn ? 1 : time / animationDuration);
    if (hasFadedIn) SetEnabled(false);
}

void DropOffArea::SetColor(platform::Color color, float alpha) {
    for (const auto& sprite : mySprites) sprite->SetColor(color.WithAlpha(alpha));
}

bool DropOffArea::IsInArea(platform::Vector3 pos) const {
    const platform::Vector3 within = pos - GetNode().Position();
    // A hidden strip contains nothing. At a width of 3, x may run from -0.5 to 3.5, measured from
    // the node with its offset already added.
    return GetNode().IsShown() && std::abs(within.y) <= kToleranceMetres &&
           MathHelper::IsInRange(within.x, -kToleranceMetres, width + kToleranceMetres);
}

}  // namespace zarvo
