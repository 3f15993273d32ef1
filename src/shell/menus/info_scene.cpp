/*
 * Loads the story's node and progress into two sliders and writes them back on request. Moving a
 * slider only refreshes its label; the story changes when Save runs, from its own button or on
 * leaving.
 */
#include "shell/menus/info_scene.h"

#include "economy/coins/coins_board.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "storyrun/line/story_line.h"
#include "text/player_name.h"

namespace zarvo {

REGISTER_COMPONENT(InfoScene);

void InfoScene::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("infoText", infoText);
    schema.Field("nodeText", nodeText);
    schema.Field("progressText", progressText);
    schema.Field("nodeSlider", nodeSlider);
    schema.Field("progressSlider", progressSlider);
    schema.Action("NodeSlider_ValueChanged", [this] { SetUpTexts(); });
    schema.Action("ProgressSlider_ValueChanged", [this] { SetUpTexts(); });
    schema.Action("Save", [this] { Save(); });
    schema.Action("ClearButton_Click", [this] { infoText->SetText(""); });
    // Leaving saves too, so there is no way out by this button that discards moved sliders.
    schema.Action("ExitButton_Click", [this] {
        Save();
        Scene::Load(Scenes::MainMenu);
    });
}

void InfoScene::Start() {
    SceneBase::Start();
    // The sliders are filled from the current story, so they are left alone when no game runs.
    if (!IsGameRunning()) return;
    const StoryLine& story = *GameController::Instance->currentStory;
    infoText->SetText(platform::Format("Last User played={}\nUser Level {}\n\nStory Node {}, Progress={}",
                                       ShownName(User::LastUser()), User::CurrentUser->Level(),
                                       story.NodeIndex(), story.NodeProgress()));
    CoinsBoard::Instance->Hide();
    nodeSlider->SetRange(0, static_cast<float>(story.Story().size()));
    nodeSlider->SetValue(static_cast<float>(story.NodeIndex()));
    // The story keeps progress as a fraction and the slider as per cent: 0.25 is shown as 25.0,
    // and Save divides it back to 0.25.
    progressSlider->SetValue(story.NodeProgress() * 100);
    // Fills both labels at once, without relying on the sliders to report the values just set.
    SetUpTexts();
}

void InfoScene::SetUpTexts() {
    nodeText->SetText(platform::Format("{}", nodeSlider->GetValue()));
    progressText->SetText(platform::Format("{:.1f}", progressSlider->GetValue()));
}

void InfoScene::Save() const {
    // The cast drops any fraction, so 3.7 is saved as node 3.
    GameController::Instance->currentStory->SetAndSave(static_cast<int>(nodeSlider->GetValue()),
                                                       progressSlider->GetValue() / 100);
}

}  // namespace zarvo
