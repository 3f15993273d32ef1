/*
 * Lends pooled markers to points that are enabled and takes them back when the points are
 * disabled. The link is kept in the point's Visual, which the marker sets when it is activated.
 */
#include "storyscene/points/story_ip_manager.h"

#include "platform/content/schema.h"
#include "storyscene/points/interactive_point.h"
#include "storyscene/points/story_ip_visual.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(Story_IPManager);

void Story_IPManager::Describe(platform::Schema& schema) {
    schema.Field("Visuals", Visuals);
}

void Story_IPManager::OnEnableIP(InteractivePoint& point) {
    if (const auto marker = GetFreeVisual()) marker->Active(point.GetPos(), point);
}

void Story_IPManager::OnDisableIP(InteractivePoint& point) {
    // A point that got no marker is skipped. Clearing the link first means that a second disable
    // finds nothing to release.
    if (point.Visual) std::exchange(point.Visual, nullptr)->Deactive();
}

bool Story_IPManager::CanClick() const {
    return Story_GamePlay::Instance->CanMove();
}

platform::Ref<Story_IPVisual> Story_IPManager::GetFreeVisual() const {
    for (const platform::Ref<Story_IPVisual>& marker : Visuals) {
        // A marker counts as free as soon as it starts leaving, so it may be handed out while its
        // leaving clip still plays.
        if (!marker->IsInUse()) return marker;
    }
    return nullptr;
}

}  // namespace zarvo
