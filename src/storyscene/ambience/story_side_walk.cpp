/*
 * Sets the drops once from the scene's present weather, then follows its rain changes.
 */
#include "storyscene/ambience/story_side_walk.h"

#include "platform/content/schema.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(Story_SideWalk);

void Story_SideWalk::Describe(platform::Schema& schema) {
    schema.Field("rainDrops", rainDrops);
}

void Story_SideWalk::Start() {
    const platform::Ref<Story_GamePlay> scene = Story_GamePlay::Instance;
    // Without a scene the drops stay hidden and nothing is subscribed.
    rainDrops->SetShown(scene && scene->IsRaining);
    if (!scene) return;
    scene->OnChangeRain.Subscribe(this, [this](bool isRaining) {
        // A change that comes while this component is inactive is passed over.
        if (IsActive()) rainDrops->SetShown(isRaining);
    });
}

}  // namespace zarvo
