#pragma once

#include <array>
#include <string>

namespace platform {
class Schema;
}

namespace zarvo {

// What a delivery run carries: passengers, parcels or food.
enum class DeliveryType { KavexBike, KavexBox, KavexFood };

// The design values of the three kinds of delivery run.
struct StoryModeParams {
    static constexpr int kPatienceLevels = 3;

    struct GameDesignParams {
        void Describe(platform::Schema& schema);

        // Both are drawn anew at every call.
        float DrawRidingDistance() const;
        int DrawPayment() const;

        // What a passenger pays at a patience level.
        int DrawFare(int level) const;

        std::string Name;
        bool NeedsBox = false;
        float OccurenceDistance = 0;  // the least metres between two customers
        float OccurenceChance = 0;
        float MinRidingDistance = 0;
        float MaxRidingDistance = 0;
        int MinMoney = 0;
        int MaxMoney = 0;  // exclusive

        // Metres: a passenger's further leg at each patience level; for a due parcel, the first is how far it
        // may still be carried.
        std::array<float, kPatienceLevels> dropOffColorDistances{};
        std::array<float, kPatienceLevels> moneyMultipliers{};
    };

    void Describe(platform::Schema& schema);

    const GameDesignParams& Of(DeliveryType type) const { return gdParams.at(static_cast<size_t>(type)); }

    std::array<GameDesignParams, 3> gdParams;
};

}  // namespace zarvo
