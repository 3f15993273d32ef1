/*
 * Fills a poster screen with one game, and on the way back destroys the screen and tells whoever
 * opened it. Show has to come before the two click handlers, because it stores the link and the
 * callback that they use.
 */
#include "services/posters/other_games_scene_controller.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/device/links.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/posters/games_list.h"
#include "text/display_order.h"

namespace zarvo::QuarnGames {

REGISTER_COMPONENT(OtherGamesSceneController);

void OtherGamesSceneController::Describe(platform::Schema& schema) {
    schema.Field("canvasTransform", canvasTransform);
    schema.Field("landscapeLayout", landscapeLayout);
    schema.Field("portraitLayout", portraitLayout);
    schema.Field("gamePosters", gamePosters);
    schema.Field("downloadButtons", downloadButtons);
    schema.Field("downloadTexts", downloadTexts);
    schema.Action("GoBackButton_Click", [this] { GoBackButton_Click(); });
    schema.Action("DownloadButton_Click", [this] { DownloadButton_Click(); });
}

void OtherGamesSceneController::Show(const GameInfo& game, platform::Callback<> done) {
    // A copy, because the game belongs to a list that may be replaced while this screen is open.
    url = game.url;
    doneAction = std::move(done);

    // A square canvas counts as landscape. The lists below span both layouts, so each is filled
    // whichever one is shown.
    const bool isPortrait = canvasTransform->Width() < canvasTransform->Height();
    portraitLayout->SetShown(isPortrait);
    landscapeLayout->SetShown(!isPortrait);
    for (const auto& poster : gamePosters) poster->SetPicture(game.image);
    for (const auto& button : downloadButtons) button->SetShown(game.isAvailable);
    // An empty text keeps the wording that the layout came with.
    if (game.buttonText.empty()) return;
    for (const auto& text : downloadTexts) text->SetText(ShapeForDisplay(game.buttonText));
}

void OtherGamesSceneController::GoBackButton_Click() {
    GetNode().Destroy();
    // The member is emptied before the call, so a stored callback runs at most once.
    std::exchange(doneAction, nullptr)();
}

void OtherGamesSceneController::DownloadButton_Click() const {
    platform::OpenDownloadedUrl(url);
}

}  // namespace zarvo::QuarnGames
