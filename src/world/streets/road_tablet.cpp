/*
 * Reuses a single sign for the whole countdown. Activate sets its place, city and remaining
 * distance; once the sign is more than 3 m behind the view, Update calls Activate again 1000 m
 * further on with 1000 m less.
 */
#include "world/streets/road_tablet.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/render/world_text.h"
#include "world/environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(RoadTablet);

constexpr float kMetresBehindView = 3;

void RoadTablet::Describe(Schema& schema) {
    schema.Field("nextEnvironmentText", nextEnvironmentText);
    schema.Field("distanceText", distanceText);
    schema.Field("distanceFormat", distanceFormat);
    schema.Field("noDistanceLeftString", noDistanceLeftString);
}

void RoadTablet::Activate(float posX, float distanceRemained, const std::string& nextCity) {
    distance = distanceRemained;
    GetNode().SetX(posX);
    nextEnvironmentText->SetText(nextCity);
    // With 2400 m left the sign reads 2; at 1000 m or less it shows the fixed text.
    distanceText->SetText(distance <= kSpacingMetres
                              ? noDistanceLeftString.Shaped()
                              : Format(distanceFormat, RoundToInt(distance / kSpacingMetres)));
    GetNode().Show();
}

void RoadTablet::Deactivate() {
    GetNode().Hide();
}

void RoadTablet::Update() {
    const float x = GetNode().X();
    if (Environment::Instance->View().Left() <= x + kMetresBehindView) return;
    // The last sign is not moved on, so distance stays above zero below.
    if (distance <= kSpacingMetres) return Deactivate();
    // The name is copied because Activate writes to the text it came from.
    Activate(x + kSpacingMetres, distance - kSpacingMetres, std::string(nextEnvironmentText->GetText()));
}

}  // namespace zarvo
