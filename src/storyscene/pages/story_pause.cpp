/*
 * Shows and hides the pause page, and passes its two buttons on to the walk-around scene, which
 * carries out the unpausing or the leaving.
 */
#include "storyscene/pages/story_pause.h"

#include "platform/content/schema.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(Story_Pause);

void Story_Pause::Describe(platform::Schema& schema) {
    schema.Action("OnContinueClick", [this] { OnContinueClick(); });
    schema.Action("OnMenuClick", [this] { OnMenuClick(); });
}

void Story_Pause::Active() {
    GetNode().Show();
}

void Story_Pause::Deactive() {
    GetNode().Hide();
}

// The page does not hide itself here but leaves the whole change to UnPause.
void Story_Pause::OnContinueClick() {
    Story_GamePlay::Instance->UnPause();
}

void Story_Pause::OnMenuClick() {
    Story_GamePlay::LeaveForMainMenu();
}

}  // namespace zarvo
