#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The game's one source of chance: the same seed gives the same draws on every machine.
class Random final {
public:
    static void Seed(std::uint64_t seed);

    // From 0 up to, but not including, 1.
    static float Value();

    // From min up to, but not including, max; min when there is nothing between them.
    static int Range(int min, int max);
    static float Range(float min, float max) { return min + (max - min) * Value(); }
    static int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }

    // An index that differs from the last one whenever there is a choice; -1 when count is 0.
    static int IndexOtherThan(std::size_t count, int last);

    // The list must not be empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Index(list.size()));
    }
};

}  // namespace platform
