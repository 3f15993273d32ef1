/*
 * Fits lettering and its box to each other. When the lettering changes, the node's own box can
 * take the preferred width or height; when drawing, the lettering can instead be scaled down to
 * the box around it.
 */
#include "platform/ui/text.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/ui/box.h"

namespace platform {
namespace {

constexpr float kDefaultFontSize = 28;
constexpr Color kInk{0.169f, 0.129f, 0.208f, 1};

}  // namespace

REGISTER_COMPONENT(Text);

Text::Text() : Lettering(kDefaultFontSize) {
    color = kInk;
}

void Text::Describe(Schema& schema) {
    Lettering::Describe(schema);
    schema.Field("shrink", shrinksToFit);
    schema.Field("fitWidth", setsBoxWidth);
    schema.Field("fitHeight", setsBoxHeight);
}

void Text::OnLetteringChanged() {
    // Only a box on this very node is resized, whereas Shrink and Draw accept one found by
    // Box::Around.
    Box* box = setsBoxWidth || setsBoxHeight ? GetNode().Get<Box>() : nullptr;
    if (!box) return;
    // A side that is not fitted keeps its present size.
    box->SetSize(
        {setsBoxWidth ? PreferredWidth() : box->Width(), setsBoxHeight ? PreferredHeight() : box->Height()});
}

float Text::Shrink() const {
    const Box* box = Box::Around(GetNode());
    // 1 means full size, also when there is no box to fit.
    return shrinksToFit && box ? ShrinkFor(box->Size()) : 1;
}

void Text::Draw(Pen& pen) {
    const Box* box = Box::Around(GetNode());
    pen.list->Cover();
    DrawIn(pen, box ? box->LocalRect() : Rect{}, Shrink());
    pen.list->Cover();
}

}  // namespace platform
