/*
 * Moves an obstacle to a lane that it permits and keeps it listed with the environment from
 * Activating to Deactivating, which is how contact queries find it.
 */
#include "world/obstacle.h"

#include <cmath>

#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "world/environment.h"
#include "world/environment_object.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Obstacle);
REGISTER_COMPONENT(MovingObstacle);

void Obstacle::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("collidingType", collidingType);
    schema.Field("canShowInLanes", canShowInLanes);
    schema.Field("Text", Text);
}

void Obstacle::Activate(float positionX, int newLane) {
    EnvironmentObject::Activate(positionX, LaneToStandIn(newLane));
}

// With lanes 0 and 3 permitted, a wish for 1 gives 0. The strict comparison settles a tie for the
// lower lane. A wish beyond the table, or a table that permits no lane, comes back unchanged.
int Obstacle::LaneToStandIn(int wanted) const {
    const int count = static_cast<int>(canShowInLanes.size());
    if (wanted >= count) return wanted;
    std::optional<int> nearest;
    for (int i = 0; i < count; ++i) {
        if (canShowInLanes[i] && (!nearest || std::abs(i - wanted) < std::abs(*nearest - wanted)))
            nearest = i;
    }
    return nearest.value_or(wanted);
}

void Obstacle::Activating() {
    EnvironmentObject::Activating();
    Environment::Instance->ObstacleActivated(*this);
}

void Obstacle::Deactivating() {
    if (Environment::Instance) Environment::Instance->ObstacleDeactivated(*this);
}

void MovingObstacle::Describe(Schema& schema) {
    Obstacle::Describe(schema);
    schema.Field("speed", speed);
}

}  // namespace zarvo
