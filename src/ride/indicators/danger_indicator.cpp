/*
 * Places a marker at the left edge of the view, level with the danger's lane, and lets it grow as
 * the danger comes closer. Activate chooses the subject, and LateUpdate follows it until it is
 * gone or inactive.
 */
#include "ride/indicators/danger_indicator.h"

#include <utility>

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"
#include "world/environment.h"
#include "world/environment_object.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(DangerIndicator);

// The marker grows from nothing at this distance behind the view.
constexpr float kFarthestMetres = 40;

void DangerIndicator::Describe(Schema& schema) {
    schema.Field("marker", marker);
    schema.Field("myRenderer", myRenderer);
    schema.Field("offset", offset);
}

void DangerIndicator::Activate(EnvironmentObject& danger, Picture thumbnail) {
    subject = &danger;
    myRenderer->SetPicture(std::move(thumbnail));
    GetNode().Show();
}

void DangerIndicator::Deactivate() {
    GetNode().Hide();
}

void DangerIndicator::LateUpdate() {
    if (!subject || !subject->IsActive()) return Deactivate();
    const Environment& road = *Environment::Instance;
    const float left = road.View().Left();
    const float behind = left - subject->X();
    // At 40 m behind or more the size is 0, at 10 m it is 1 - 10 / 40 = 0.75, and at the edge it
    // is 1.
    const float size = 1 - Clamp01(behind / kFarthestMetres);
    // Below 0 the danger has crossed the edge into view and needs no marker.
    marker->SetShown(behind >= 0);
    GetNode().SetLocalScale({size, size});
    GetNode().SetPosition(
        {left + offset.x, road.lanes.at(subject->Lane()).y + offset.y, GetNode().Position().z});
}

}  // namespace zarvo
