#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "economy/quests/quest.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace zarvo {

class QuestSettings;
class QuestTextTranslator;

// Keeps the player's three active quests, counts the facts of a run towards them, and draws their successors
// in order from the designer's list, which repeats with growing targets.
class QuestManager final : public platform::Component {
public:
    static constexpr int kSlots = 3;
    static inline platform::Ref<QuestManager> Instance;

    // The quests as a round left them, and the player's standing before they were paid.
    struct RoundEnd {
        std::array<Quest, kSlots> quests;
        std::array<bool, kSlots> finished{};
        int xpBefore = 0;
        int levelBefore = 0;

        bool HasFinishedQuest() const;
    };

    void Describe(platform::Schema& schema) override;

    // The quest in a slot.
    const Quest& Item(int slot) const { return realQuests.at(currentQuestIndexes.at(slot)); }
    const std::vector<Quest>& RealQuests() const { return realQuests; }
    int MaxQuestIndex() const { return maxQuestIndex; }
    bool IsLoaded() const { return !realQuests.empty(); }
    bool HasCompletedQuest() const;
    bool IsQuestActive(int questIndex) const;
    bool IsThisTyppeOfQuestActiveNow(QuestType type) const;
    std::string GetQuestDescText(const Quest& quest) const;

    void MakeNewQuests();
    void Save() const;

    // --- The facts of a run. Obstacle indexes are into the street's list of obstacles.

    void GameStarted();
    void GameFinished();
    // Pays every finished quest's experience, draws its successor and stores it all, in the step in which the
    // round ends: what the panels then show is already kept, however the game is closed on them.
    RoundEnd PayFinishedQuests();
    void DistanceCovered(float deltaDistance);
    void Brake(float deltaDistance);
    void Wheelie(float deltaDistance, bool inSideWalk);
    void Horn(bool isNearJustMarriedCar);
    void EarnedMoney(int coins);
    void NearMiss(const std::vector<int>& obstacleIndexes);
    void Crash(int distanceCovered, const std::vector<int>& obstacleIndexes);
    void TakePassengersToDestination();
    void AvoidAmbulance();
    void BuySomethingFromStore();

    // --- Upkeep of the list and the saves

    void clearQuestInfo() const;
    void FindBadQuests() const;
    void FindRepetetiveQuests();
    void FixQuests();
    void GuessQuestsIfNeeded();

    platform::Event<const Quest&> OnQuestDone;

private:
    using Types = std::initializer_list<QuestType>;

    void OnCreate() override;
    void Load();
    void ExpandList();
    void LoadSlots();
    void Refill(int slot);
    bool CanTake(int slot, int questIndex) const;
    bool IsAvailable(const Quest& quest) const;
    Quest& Slot(int slot) { return realQuests[currentQuestIndexes[slot]]; }

    void AddProgress(float amount, Types types, std::initializer_list<ParameterCondition> conditions = {});
    void ClearProgress(Types types);

    bool FitsBetweenNeighbours(int quest, int position) const;
    int FirstPaidQuest() const;

    std::vector<Quest> quests;
    platform::Ref<QuestSettings> settings;
    platform::Ref<QuestTextTranslator> translator;
    int repeatQuestsTimes = 1;
    float paramsMultiply = 1;
    float paramsMaxMultiply = 1;
    float singleRoundParamsMultiply = 1;
    float singleRoundMaxMultiply = 1;
    float scoreMultiply = 1;
    float scoreMaxMultiply = 1;
    bool testMode = false;  // a debug build then keeps the designer's currentQuestIndexes

    std::vector<Quest> realQuests;
    std::array<int, kSlots> currentQuestIndexes{};
    int maxQuestIndex = 0;  // the last quest drawn
};

}  // namespace zarvo
