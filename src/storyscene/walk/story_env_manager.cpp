/*
 * Moves the story between its places. Going to one puts the courier down, settles the camera and
 * parks the bike, all through the scene controller, which must exist by then. The controller has
 * the last word on the courier's spot, since a check point may override its x.
 */
#include "storyscene/walk/story_env_manager.h"

#include "platform/content/schema.h"
#include "platform/input/input.h"
#include "storyscene/debug_build.h"
#include "storyscene/pages/story_bike.h"
#include "storyscene/walk/story_camera.h"
#include "storyscene/walk/story_character_move.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(Story_EnvManager);

void Story_Env::Describe(platform::Schema& schema) {
    schema.Field("LeftLimit", LeftLimit);
    schema.Field("RightLimit", RightLimit);
    schema.Field("PlayerLeftLimit", PlayerLeftLimit);
    schema.Field("PlayerRightLimit", PlayerRightLimit);
}

void Story_EnvManager::Env::Describe(platform::Schema& schema) {
    schema.Field("Limit", Limit);
    schema.Field("DefaultPos", DefaultPos);
    schema.Field("BikeX", BikeX);
}

void Story_EnvManager::Describe(platform::Schema& schema) {
    schema.Field("Envs", Envs);
    schema.Action("SetCurrent", [this] { SetCurrent(); });
}

void Story_EnvManager::SetEnv(int index) {
    const Env& env = Envs.at(index);
    // Set before the calls below, so that GetEnv() already answers for the new place; a bad index
    // has thrown in at() and changed nothing.
    CurrentEnv = index;
    Story_GamePlay& scene = *Story_GamePlay::Instance;
    scene.MyCharacter->Active(scene.GetDefaultPos(env.DefaultPos));
    scene.MyCamera->FixPos();
    scene.Bike->SetPos(env.BikeX);
}

void Story_EnvManager::Update() {
    if (!kIsDebugBuild) return;
    for (const char typed : platform::Input::TypedText()) {
        if (typed >= '1' && typed <= '3') SetEnv(typed - '1');
    }
}

}  // namespace zarvo
