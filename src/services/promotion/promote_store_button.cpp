/*
 * Shows one game's icon, title and button text, and opens its store page on a click. Init has to
 * run before OnClick, which works from the copy stored there.
 */
#include "services/promotion/promote_store_button.h"

#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "services/downloads/show_picture.h"
#include "services/promotion/promote_system.h"

namespace zarvo::TovikPT {

REGISTER_COMPONENT(PromoteStoreButton);

void PromoteStoreButton::Describe(platform::Schema& schema) {
    schema.Field("iconImg", iconImg);
    schema.Field("titleText", titleText);
    schema.Field("buttonText", buttonText);
    schema.Field("buttonPlate", buttonPlate);
    schema.Field("newBadge", newBadge);
    schema.Action("OnClick", [this] { OnClick(); });
}

void PromoteStoreButton::Init(const GameInfo& game) {
    gameInfo = game;
    ShowPicture(*iconImg, game.image);
    titleText->SetText(game.gameTitle);
    buttonText->SetText(game.buttonText);
    // Without a text the plate would be an empty shape.
    buttonPlate->SetShown(!game.buttonText.empty());
    newBadge->SetShown(game.isNew);
}

void PromoteStoreButton::OnClick() const {
    // OpenURL does nothing for a game that isn't marked available.
    gameInfo.OpenURL(PromoteSystem::Instance->GetMarket());
}

}  // namespace zarvo::TovikPT
