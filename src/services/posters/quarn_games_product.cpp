/*
 * Downloads a list of games, then their posters in turn, and shows a loaded poster that has been
 * seen least. ReadList fills `games`, and FetchGamePosters adds the index of each game whose
 * picture arrived to `loadedGames`. `seenGames` runs parallel to `games`, so the three have to be
 * renewed together.
 */
#include "services/posters/quarn_games_product.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/per_game.h"
#include "platform/core/random.h"
#include "platform/net/http.h"
#include "services/downloads/cached_picture.h"
#include "services/downloads/line_reader.h"
#include "services/posters/other_games_scene_controller.h"
#include "shell/helpers/strings.h"

namespace zarvo::QuarnGames {
namespace {

constexpr std::string_view kPosterFolder = "/QuarnGames/";

struct PosterEvents {
    platform::Event<> onReady;
};

}  // namespace

REGISTER_COMPONENT(QuarnGamesProduct);

void QuarnGamesProduct::Describe(platform::Schema& schema) {
    schema.Field("autoCheckForGames", autoCheckForGames);
    schema.Field("fileUrl", fileUrl);
    schema.Field("isDebugEnabled", isDebugEnabled);
    schema.Field("posterScreen", posterScreen);
    schema.Field("bundleID", bundleID);
}

platform::Event<>& QuarnGamesProduct::OnReady() {
    return platform::PerGame<PosterEvents>().onReady;
}

void QuarnGamesProduct::OnCreate() {
    // The first component stays the shared one; a later one removes itself and leaves Instance
    // alone.
    if (Instance) return GetNode().Destroy();
    Instance = this;
}

void QuarnGamesProduct::Start() {
    if (bundleID.empty()) platform::Log("Quarngames BundleID is not set");
    // Lowered once here, so that the comparison in FetchGamePosters ignores capitals.
    bundleID = ToLower(bundleID);
    if (autoCheckForGames) CheckForGames();
}

void QuarnGamesProduct::CheckForGames() {
    // An older download must end first, or it would go on adding indexes to lists that the new one
    // replaces.
    StopRoutines();
    StartRoutine(ReadList());
}

platform::Routine QuarnGamesProduct::ReadList() {
    const platform::HttpReply reply = co_await platform::Http::Get(fileUrl, kTextLimits);
    // A failed request returns before anything is replaced, so posters loaded earlier can still be
    // shown.
    if (!reply.Ok()) co_return DebugText("Reading file error:" + reply.error);
    games = ParseGamesList(reply.body);
    DebugText("QuarnGames games fetched.");
    seenGames.assign(games.size(), 0);
    loadedGames.clear();
    co_await FetchGamePosters();
}

platform::Routine QuarnGamesProduct::FetchGamePosters() {
    std::int64_t pixelsLeft = CachedPicture::kPixelsPerList;
    for (size_t index = 0; index < games.size(); ++index) {
        GameInfo& game = games[index];
        // The running game doesn't advertise itself.
        if (ToLower(game.id) == bundleID) continue;
        CachedPicture poster(kPosterFolder, game.imageUrl);
        co_await poster.Fetch(pixelsLeft);
        DebugText(poster.Report(game.gameTitle));
        game.image = poster.Get();
        if (!game.image) continue;
        loadedGames.push_back(index);
        // Raised at the first poster, without waiting for the rest, and again after each
        // CheckForGames that loads one.
        if (loadedGames.size() == 1) OnReady().Raise();
    }
}

void QuarnGamesProduct::ShowProduct(platform::Callback<> doneAction) {
    // Callers check IsLoaded first: this needs an Instance and at least one loaded poster.
    auto& screen = Instance->posterScreen.Instantiate<OtherGamesSceneController>(&Instance->GetNode());
    screen.Show(Instance->TakeLeastSeenGame(), std::move(doneAction));
}

const GameInfo& QuarnGamesProduct::TakeLeastSeenGame() {
    // Collects the loaded games that tie for the lowest count. With counts 1, 0, 0 the first game
    // goes in, the second clears it and takes its place, the third joins, and one of those two is
    // picked at random.
    std::vector<size_t> leastSeen;
    for (const size_t index : loadedGames) {
        if (!leastSeen.empty() && seenGames[index] < seenGames[leastSeen.front()]) leastSeen.clear();
        if (leastSeen.empty() || seenGames[index] == seenGames[leastSeen.front()]) leastSeen.push_back(index);
    }
    const size_t chosen = platform::Random::Pick(leastSeen);
    ++seenGames[chosen];
    return games[chosen];
}

void QuarnGamesProduct::DebugText(const std::string& text) const {
    if (isDebugEnabled) platform::Log(text);
}

}  // namespace zarvo::QuarnGames
