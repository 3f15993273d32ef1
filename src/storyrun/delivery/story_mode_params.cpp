/*
 * Loads the design values of the delivery runs and turns their ranges into random riding
 * distances, payments and fares.
 */
#include "storyrun/delivery/story_mode_params.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"

namespace zarvo {

void StoryModeParams::Describe(platform::Schema& schema) {
    schema.Field("gdParams", gdParams);
}

void StoryModeParams::GameDesignParams::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("NeedsBox", NeedsBox);
    schema.Field("OccurenceDistance", OccurenceDistance);
    schema.Field("OccurenceChance", OccurenceChance);
    schema.Field("MinRidingDistance", MinRidingDistance);
    schema.Field("MaxRidingDistance", MaxRidingDistance);
    schema.Field("MinMoney", MinMoney);
    schema.Field("MaxMoney", MaxMoney);
    schema.Field("dropOffColorDistances", dropOffColorDistances);
    schema.Field("moneyMultipliers", moneyMultipliers);
}

float StoryModeParams::GameDesignParams::DrawRidingDistance() const {
    return platform::Random::Range(MinRidingDistance, MaxRidingDistance);
}

int StoryModeParams::GameDesignParams::DrawPayment() const {
    return platform::Random::Range(MinMoney, MaxMoney);
}

int StoryModeParams::GameDesignParams::DrawFare(int level) const {
    // The payment is drawn first, then multiplied and rounded: a draw of 50 at a multiplier of 0.5
    // pays 25. The level must be 0 to 2, since at() throws for anything else, including the -1 of
    // a passenger still on his agreed ride.
    return platform::RoundToInt(moneyMultipliers.at(level) * static_cast<float>(DrawPayment()));
}

}  // namespace zarvo
