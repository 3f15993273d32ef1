#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture.h"

namespace zarvo::QuarnGames {

// A game that has a poster.
struct GameInfo {
    std::string gameTitle;
    std::string id;
    std::string imageUrl;
    std::string url;
    std::string buttonText;  // as typed
    bool isAvailable = false;
    platform::Picture image;
};

// docs/services.md gives the format; no text breaks it.
std::vector<GameInfo> ParseGamesList(std::string_view text);

}  // namespace zarvo::QuarnGames
