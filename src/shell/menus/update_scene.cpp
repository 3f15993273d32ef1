/*
 * Starts a scene that shows the update message with one randomly picked character, and opens the
 * store page when its button is clicked.
 */
#include "shell/menus/update_scene.h"

#include "economy/coins/coins_board.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/device/links.h"
#include "platform/ui/text.h"
#include "shell/general_settings.h"
#include "text/text_dictionary.h"

namespace zarvo {

REGISTER_COMPONENT(UpdateScene);

void UpdateScene::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("characters", characters);
    schema.Field("text", text);
    schema.Field("faultyVersionText", faultyVersionText);
    schema.Action("UpdateButton_Click", [] { UpdateButton_Click(); });
}

void UpdateScene::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;
    CoinsBoard::Instance->Hide();
    text->SetText(TextDictionary::Instance->FormatText(faultyVersionText));
    // All characters are hidden first, so whatever was visible in the scene before, exactly the
    // picked one remains.
    for (const auto& character : characters) character->Hide();
    platform::Random::Pick(characters)->Show();
}

void UpdateScene::UpdateButton_Click() {
    // There may be no settings for the current store, and then the click does nothing.
    if (const auto* pages = GeneralSettings::Instance->StoreSpecificSetting())
        platform::OpenUrl(pages->storeUrl);
}

}  // namespace zarvo
