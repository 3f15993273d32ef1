/*
 * Walks a figure to its goal in short drags, looking up both places anew before each stride. When
 * a stride hardly moves the figure, it swings across the way to get round the obstacle.
 */
#include "leading.h"

#include "platform/render/screen.h"
#include "player.h"
#include "screen_reader.h"
#include "script.h"

namespace playtest {
namespace {

using platform::Vector2;

constexpr float kCloseEnoughMetres = 0.45f;
constexpr float kDragPixels = 120;
constexpr double kStrideSeconds = 0.15;
constexpr double kDetourSeconds = 1.2;
constexpr float kStuckMetres = 0.05f;
constexpr int kMostStrides = 200;

Vector2 PlaceOf(const std::string& path) {
    const auto found = FindShown(path);
    if (found.empty()) throw Failure(path + " is not shown");
    return found.front()->Position().XY();
}

}  // namespace

void Lead(Player& player, const std::string& figure, const std::string& goal) {
    const auto walk = [&player](Vector2 direction, double seconds) {
        player.Drag(platform::Screen::Size() / 2, direction * kDragPixels, seconds);
    };
    float detour = 1;
    for (int stride = 0; stride < kMostStrides; ++stride) {
        const Vector2 from = PlaceOf(figure);
        const Vector2 way = PlaceOf(goal) - from;
        // Returning here also keeps the division below from a zero length.
        if (way.Length() < kCloseEnoughMetres) return;
        walk(way / way.Length(), kStrideSeconds);
        if ((PlaceOf(figure) - from).Length() > kStuckMetres) continue;

        // Across the way, to one side and next time farther to the other.
        const Vector2 across = std::abs(way.x) > std::abs(way.y) ? Vector2{0, 0.25f} : Vector2{1, 0};
        const float side = std::copysign(1.0f, detour);
        // The detour runs 1, -2, 3, -4 and is not reset on progress, so each swing is longer than
        // the last: 1.2, 2.4, 3.6 s sideways, or a quarter of that up and down.
        walk(across / across.Length() * side, kDetourSeconds * across.Length() * std::abs(detour));
        detour = -(detour + side);
    }
    throw Failure(figure + " does not get there");
}

}  // namespace playtest
