#include "shell/menus/info_scene.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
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
    schema.Action("ExitButton_Click", [this] {
        Save();
        Scene::Load(Scenes::MainMenu);
    });
}

void InfoScene::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    // WIRE(menus): the story line's position, and the sliders.
    infoText->SetText(platform::Format("Last User played={}\nUser Level {}\n\nStory Node {}, Progress={}",
                                       ShownName(User::LastUser()), User::CurrentUser->Level(), 0, 0));
    // WIRE(economy): hide the coins counter.
    SetUpTexts();
}

void InfoScene::SetUpTexts() {
    nodeText->SetText(platform::Format("{}", nodeSlider->GetValue()));
    progressText->SetText(platform::Format("{:.1f}", progressSlider->GetValue()));
}

void InfoScene::Save() const {
    // WIRE(menus): store the sliders' position, and reload the story line.
}

}  // namespace zarvo
