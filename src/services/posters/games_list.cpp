/*
 * Turns the downloaded list into games, one record after another, until only blanks are left or
 * kMaxListedGames is reached. The pictures stay empty here.
 */
#include "services/posters/games_list.h"

#include "services/downloads/line_reader.h"

namespace zarvo::QuarnGames {

std::vector<GameInfo> ParseGamesList(std::string_view text) {
    std::vector<GameInfo> games;
    for (LineReader lines(text); !lines.OnlyBlanksRemain() && games.size() < kMaxListedGames;) {
        GameInfo& game = games.emplace_back();
        game.gameTitle = lines.Line();
        game.id = lines.Line();
        game.imageUrl = lines.Line();
        game.url = lines.Line();
        // A record without a button text marks a game that can't be downloaded yet.
        const auto buttonText = lines.ButtonText();
        game.isAvailable = buttonText.has_value();
        game.buttonText = buttonText.value_or("");
    }
    return games;
}

}  // namespace zarvo::QuarnGames
