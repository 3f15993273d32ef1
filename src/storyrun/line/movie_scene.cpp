/*
 * Plays the scene's film as it starts and, once the player reports its end, clears the film from
 * the story's stored debt and loads the next run.
 */
#include "storyrun/line/movie_scene.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "shell/game_controller.h"
#include "storyrun/line/story_line.h"
#include "storyscene/video/video_player_system.h"

namespace zarvo {

REGISTER_COMPONENT(MovieScene);

void MovieScene::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("player", player);
    schema.Field("clip", clip);
}

void MovieScene::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    platform::Log(GetNode().SceneRoot().Name());
    player->PlayVideo(clip, true, {this, &MovieScene::FilmEnded});
}

void MovieScene::FilmEnded() {
    const StoryLine& story = *GameController::Instance->currentStory;
    // Until this key is deleted, OwedFilm goes on naming the film.
    story.FilmSeen();
    story.LoadNextRun();
}

}  // namespace zarvo
