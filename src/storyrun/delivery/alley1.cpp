/*
 * Ties the alley's actions to the game: starting passes the chosen DeliveryType to
 * StoryModeGamePlay::Launch, and going back loads the main menu through the scene router.
 */
#include "storyrun/delivery/alley1.h"

#include "platform/content/schema.h"
#include "shell/scenes/scene.h"
#include "storyrun/delivery/story_mode_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(Alley1);

void Alley1::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Action("StartGame_Click", [](DeliveryType type) { StoryModeGamePlay::Launch(type); });
    schema.Action("Back_Click", [] { Scene::Load(Scenes::MainMenu); });
}

}  // namespace zarvo
