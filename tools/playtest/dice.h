#pragma once

#include <cstdint>
#include <random>

namespace playtest {

// The player's own chance, apart from the game's. The same seed gives the same throws.
class Dice final {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    // From 0 up to, but without, the limit.
    std::size_t Below(std::size_t limit) { return engine() % limit; }
    float Share() { return static_cast<float>(Below(kFineness)) / kFineness; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class Range>
    auto Pick(const Range& range) {
        return range[Below(std::size(range))];
    }

private:
    static constexpr std::size_t kFineness = 10'000;

    std::mt19937_64 engine;
};

}  // namespace playtest
