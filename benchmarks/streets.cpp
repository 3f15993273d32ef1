// Riding: every street, a restart, and the far end of a long ride.

#include "game.h"
#include "measurements.h"
#include "playtest/screen_reader.h"
#include "profile.h"
#include "storyrun/delivery/story_mode_game_play.h"

namespace benchmarks {
namespace {

using zarvo::Environments;

// The ratio to the bare loop is not named here and so keeps its default limit of 1.5.
constexpr Budgets kStreetBudgets{
    .step = 0.1, .drawList = 0.3, .drawCalls = 20, .overdraw = 3, .slowestFrame = 20};
constexpr double kLoadBudgetMilliseconds = 300;
constexpr int kRideSteps = 3600;
constexpr int kTunnelSteps = 480;
constexpr int kStepsPerFrame = 12;
constexpr float kDrawnRideMetres = 6000;
// Twenty minutes at 60 steps a second, or 72,000 steps. It bounds a ride that does not reach its
// distance; 6 km within it takes an average of 5 metres a second.
constexpr int kMostDrawnRideSteps = 60 * 60 * 20;

struct Street {
    const char* title;
    Environments environment;
};

constexpr Street kStreets[] = {{"Tehran", Environments::Tehran},
                               {"Motorway", Environments::Autobaan},
                               {"North road", Environments::JadeShomaal},
                               {"Raamsar", Environments::Raamsar},
                               {"Isfahan", Environments::Isfahan},
                               {"Japan", Environments::Japan},
                               {"Delivery street", Environments::StoryTehran}};

}  // namespace

void MeasureStreets(Table& table) {
    for (const auto& [title, environment] : kStreets) {
        // Each street gets a new game, so that its load does not gain from pictures read for the
        // street before.
        Game game;
        Table::Row& row = table.AddRow(title).Set(Column::Load, game.OpenStreet(environment));
        game.SetOff();
        Profile(game.App(), kRideSteps, kStepsPerFrame).Report(row, kStreetBudgets);

        if (environment == Environments::Tehran) {
            // The same game opens the same street again, with its content already read once. This
            // load has a budget, unlike the first.
            table.AddRow("  a restart")
                .Set(Column::Load, game.OpenStreet(environment), kLoadBudgetMilliseconds);
        } else if (environment == Environments::StoryTehran) {
            // Fares wave from the kerb, and the rack of parcels is away.
            zarvo::StoryModeGamePlay::SetCurrentGameplay(zarvo::DeliveryType::KavexBike);
            // The kind of delivery is set before the street opens, so that the new run starts with
            // it. That run has a new hero, hence the second SetOff.
            Table::Row& fares = table.AddRow("  with fares").Set(Column::Load, game.OpenStreet(environment));
            game.SetOff();
            Profile(game.App(), kRideSteps, kStepsPerFrame).Report(fares, kStreetBudgets);
        } else if (environment == Environments::JadeShomaal) {
            // Waiting first for no tunnel and then for one makes the profile begin as a tunnel
            // comes into view, not somewhere inside it.
            game.StepUntil([] { return playtest::FindShown("Tunnel").empty(); });
            game.StepUntil([] { return !playtest::FindShown("Tunnel").empty(); });
            game.Draw();
            // Half the usual spacing paints 80 frames in these 480 steps instead of 40.
            Profile(game.App(), kTunnelSteps, kStepsPerFrame / 2)
                .Report(table.AddRow("  its tunnel"), kStreetBudgets);
        }
    }
}

void MeasureLongRide(Table& table) {
    {
        // Every stretch of the way is seen, as the player sees it.
        Game game;
        game.OpenStreet(Environments::Tehran);
        game.SetOff();
        Table::Row& row = table.AddRow("Tehran, 6 km drawn");
        // The condition is tested before each step, so the profile ends at 6 km and the step count
        // is only a limit.
        Profile(game.App(), kMostDrawnRideSteps, kStepsPerFrame, [] {
            return Game::MetresRidden() >= kDrawnRideMetres;
        }).Report(row, kStreetBudgets);
    }
    Game game;
    game.OpenStreet(Environments::Tehran);
    game.SetOff();
    // One game serves both distances: it rides on from the first profile to the 50th kilometre.
    for (const int kilometres : {1, 50}) {
        while (Game::MetresRidden() < static_cast<float>(kilometres) * 1000) game.Step();
        // The way here was not painted, so this frame takes the cost of pictures new to the view
        // before sampling begins.
        game.Draw();
        Table::Row& row = table.AddRow("Tehran at " + std::to_string(kilometres) + " km");
        Profile(game.App(), kRideSteps / 2, kStepsPerFrame).Report(row, kStreetBudgets);
    }
}

}  // namespace benchmarks
