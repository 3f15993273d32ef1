// A designer's checks and repairs of the quest list.

#include <algorithm>
#include <numeric>

#include "economy/quests/quest_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace zarvo {

using platform::Log;

void QuestManager::FindBadQuests() const {
    for (size_t i = 0; i < quests.size(); ++i) {
        if (quests[i].param.empty()) Log("Quest {} is bad", i);
    }
}

// Tells whether the quest now at index quest could stand at position without meeting its own
// family on either side. Places beyond the ends of the list are passed over, so position 0 is
// compared with index 1 only.
bool QuestManager::FitsBetweenNeighbours(int quest, int position) const {
    return std::ranges::none_of(std::array{position - 1, position + 1}, [&](int neighbour) {
        return neighbour >= 0 && neighbour < std::ssize(quests) &&
               Quest::IsThisQuestsFromAFamily(quests[quest].type, quests[neighbour].type);
    });
}

void QuestManager::FindRepetetiveQuests() {
    constexpr int kMaxDraws = 20;
    int pairs = 0;
    for (size_t i = 1; i < quests.size(); ++i)
        pairs += Quest::IsThisQuestsFromAFamily(quests[i - 1].type, quests[i].type);
    if (pairs == 0) return Log("No repetetive quests found.");

    for (int position = 0, draws = 0; position < (pairs + 1) / 2;) {
        const int other = platform::Random::Index(quests.size());
        // A swap moves two quests, so each must fit where the other stood.
        if (FitsBetweenNeighbours(position, other) && FitsBetweenNeighbours(other, position)) {
            std::swap(quests[position++], quests[other]);
            // The limit is on failed draws in a row for one position, so a success starts the
            // count again.
            draws = 0;
        } else if (++draws == kMaxDraws) {
            Log("error in loop");
            break;
        }
    }
    Log("Found {} repetetive quests.", pairs);
}

// The first index at which the experience summed from the start is not negative.
int QuestManager::FirstPaidQuest() const {
    const int last = static_cast<int>(realQuests.size()) - kSlots;
    int index = 0;
    // With xp of -5, 3 and 4 the sums run -5, -2, 2 and the result is 2. The search stops at last,
    // which leaves kSlots quests from the result onwards for FixQuests to number.
    for (int sum = realQuests[0].xp; sum < 0 && index < last;) sum += realQuests[++index].xp;
    return index;
}

void QuestManager::FixQuests() {
    std::iota(currentQuestIndexes.begin(), currentQuestIndexes.end(), FirstPaidQuest());
}

void QuestManager::GuessQuestsIfNeeded() {
    if (FirstPaidQuest() > 0) FixQuests();
}

}  // namespace zarvo
