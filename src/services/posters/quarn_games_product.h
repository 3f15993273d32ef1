#pragma once

#include <string>
#include <vector>

#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "services/posters/games_list.h"

namespace zarvo::QuarnGames {

// Downloads posters of the maker's other games, and shows one between two runs when the router asks.
class QuarnGamesProduct final : public platform::Component {
public:
    static inline platform::Ref<QuarnGamesProduct> Instance;

    void Describe(platform::Schema& schema) override;

    static bool IsLoaded() { return Instance && Instance->IsReady(); }
    // Shows one of the posters seen least. `doneAction` runs when the player leaves it.
    static void ShowProduct(platform::Callback<> doneAction);
    // Raised when the first poster has loaded.
    static platform::Event<>& OnReady();

    bool IsReady() const { return !loadedGames.empty(); }
    const std::vector<GameInfo>& Games() const { return games; }
    // Starts over, with the list as the service has it now.
    void CheckForGames();

private:
    void OnCreate() override;
    void Start() override;
    platform::Routine ReadList();
    platform::Routine FetchGamePosters();
    const GameInfo& TakeLeastSeenGame();
    void DebugText(const std::string& text) const;

    bool autoCheckForGames = true;
    std::string fileUrl;
    bool isDebugEnabled = false;
    platform::Template posterScreen;
    std::string bundleID;

    std::vector<GameInfo> games;
    std::vector<size_t> loadedGames;
    std::vector<int> seenGames;
};

}  // namespace zarvo::QuarnGames
