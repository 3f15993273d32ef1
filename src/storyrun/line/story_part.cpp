/*
 * Turns what a round has gathered into a share of the goal, finds the trigger passed on the way,
 * and sifts the required items by what the current user owns or wears. A goal is complete at a
 * progress of 1.
 */
#include "storyrun/line/story_part.h"

#include <cmath>
#include <ranges>

#include "platform/content/schema.h"
#include "shell/players/user.h"

namespace zarvo {

void StoryPart::Describe(platform::Schema& schema) {
    schema.Field("description", description);
    schema.Field("mustShowToGoText", mustShowToGoText);
    schema.Field("type", type);
    schema.Field("amount", amount);
    schema.Field("requiredItems", requiredItems);
    schema.Field("haveToUseItems", haveToUseItems);
    schema.Field("triggers", triggers);
}

float StoryPart::Advanced(float progress, float gathered) const {
    const auto whole = static_cast<float>(amount);
    const float advanced = progress + gathered / whole;
    if (type != StoryPartType::Rounds && type != StoryPartType::DoQuests) return advanced;

    // Stored progress loses its last digits, and three thirds must still make a whole.
    constexpr float kCountTolerance = 0.001f;
    // With an amount of 3, a stored 0.6666 and one more round give 2.9998, which is near enough to
    // 3 to return exactly 1.
    const float count = std::round(advanced * whole);
    return std::abs(advanced * whole - count) < kCountTolerance ? count / whole : advanced;
}

const StoryTrigger* StoryPart::TriggerBetween(float progress, float reached) const {
    // When one step passes several triggers, the last in the list wins. One lying exactly at the
    // starting progress is not found again.
    for (const StoryTrigger& trigger : triggers | std::views::reverse) {
        if (progress < trigger.percent && trigger.percent <= reached) return &trigger;
    }
    return nullptr;
}

std::vector<StoreItemRefrence> StoryPart::ItemsToBuy() const {
    std::vector<StoreItemRefrence> items = requiredItems;
    std::erase_if(items, [](StoreItemRefrence item) { return User::CurrentUser->HasItem(item); });
    return items;
}

std::vector<StoreItemRefrence> StoryPart::ItemsToUse() const {
    std::vector<StoreItemRefrence> items;
    // The two lists are paired by position; a required item without a flag of its own need not be
    // worn.
    for (size_t i = 0; i < requiredItems.size() && i < haveToUseItems.size(); ++i) {
        const StoreItemRefrence item = requiredItems[i];
        const bool isWorn = User::CurrentUser->IsItemSelected(item.category, item.itemIndex);
        if (haveToUseItems[i] && !isWorn) items.push_back(item);
    }
    return items;
}

}  // namespace zarvo
