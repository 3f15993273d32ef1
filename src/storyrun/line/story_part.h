#pragma once

#include <vector>

#include "economy/store/store_categories.h"
#include "platform/content/display_text.h"
#include "storyrun/line/story_trigger.h"

namespace zarvo {

enum class StoryPartType { Distance, DoQuests, PlayForTime, Rounds, HaveItem };

// One goal of the story line.
struct StoryPart {
    void Describe(platform::Schema& schema);

    bool MustShowToGoText() const { return mustShowToGoText; }

    // The progress, from 0 to 1 and beyond, after gathering so much more in the goal's own unit.
    float Advanced(float progress, float gathered) const;

    // The last listed of the triggers that going from one progress to another crosses; null when there is
    // none.
    const StoryTrigger* TriggerBetween(float progress, float reached) const;

    // The required items that the player has yet to buy, and those that must be worn and are not.
    std::vector<StoreItemRefrence> ItemsToBuy() const;
    std::vector<StoreItemRefrence> ItemsToUse() const;

    platform::DisplayText description;
    bool mustShowToGoText = true;
    StoryPartType type = StoryPartType::Distance;
    int amount = 1;  // metres, quests, seconds or rounds
    std::vector<StoreItemRefrence> requiredItems;
    std::vector<bool> haveToUseItems;
    std::vector<StoryTrigger> triggers;
};

// The goal that takes over when the story has been told.
struct EndlessStoryPart final : StoryPart {
    EndlessStoryPart() {
        type = StoryPartType::DoQuests;
        mustShowToGoText = false;
    }
};

}  // namespace zarvo
