#include "platform/core/random.h"

#include <random>

#include "platform/core/per_game.h"

namespace platform {
namespace {

// The engine's output is the same everywhere; the standard distributions' is not, so they are not used.
struct Source {
    std::mt19937_64 engine;
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
    PerGame<Source>().engine.seed(seed);
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(PerGame<Source>().engine() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(PerGame<Source>().engine() % span));
}

int Random::IndexOtherThan(std::size_t count, int last) {
    const int size = static_cast<int>(count);
    if (size <= 1) return size - 1;
    if (last < 0 || last >= size) return Index(count);
    const int drawn = Range(0, size - 1);
    return drawn < last ? drawn : drawn + 1;
}

}  // namespace platform
