/*
 * Declares the poster screen, whose picture, button and text references are lists so that the
 * landscape and portrait layouts can be filled in one go.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace platform {
class Box;
class Image;
class Text;
}  // namespace platform

namespace zarvo::QuarnGames {

// A forward declaration is enough here, as Show takes the game by reference and the class keeps no
// GameInfo.
struct GameInfo;

// The screen with another game's poster. It lasts until the player goes back.
class OtherGamesSceneController final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Show(const GameInfo& game, platform::Callback<> done);
    void GoBackButton_Click();
    void DownloadButton_Click() const;

private:
    platform::Ref<platform::Box> canvasTransform;
    platform::Ref<platform::Node> landscapeLayout;
    platform::Ref<platform::Node> portraitLayout;
    std::vector<platform::Ref<platform::Image>> gamePosters;
    std::vector<platform::Ref<platform::Node>> downloadButtons;
    std::vector<platform::Ref<platform::Text>> downloadTexts;

    std::string url;
    // Set by Show and used up by GoBackButton_Click.
    platform::Callback<> doneAction;
};

}  // namespace zarvo::QuarnGames
