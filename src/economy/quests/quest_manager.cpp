/*
 * Builds the full quest list from the designer's quests, keeps three places in it active, and
 * stores those places with their progress. Load first fills realQuests, then currentQuestIndexes,
 * and last replaces quests that are not available. Progress lives in the list entries, so the
 * slots hold only indexes, which must stay within the list. A finished quest leaves through
 * MakeNewQuests and Refill, which draws onward from maxQuestIndex, a position that all slots
 * share.
 */
#include "economy/quests/quest_manager.h"

#include <algorithm>

#include "economy/quests/quest_settings.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "shell/helpers/strings.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

using platform::Format;

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

// Marks a slot that is still empty while LoadSlots runs; it must not remain afterwards, as Item
// and Slot index the list with it.
constexpr int kNoQuest = -1;

// Slot 0 is stored under q0 and its progress under qv0. Changing either pattern would cut players
// off from their saved quests.
std::string IndexKey(int slot) {
    return Format("q{}", slot);
}

std::string ProgressKey(int slot) {
    return Format("qv{}", slot);
}

// The factor multiplies the original amount and does not compound. With 100, a factor of 1.5 and a
// maximum of 4, repeats 0 to 3 give 100, 150, 300 and 400, the last capped from 4.5. Fractions are
// dropped.
int Grown(int amount, int repeat, float factorPerRepeat, float maxFactor) {
    if (repeat == 0) return amount;
    return static_cast<int>(std::min(factorPerRepeat * static_cast<float>(repeat), maxFactor) *
                            static_cast<float>(amount));
}

// Tells whether parameter 1 is an obstacle kind. CrashBetween is left out because its parameter 1
// is a distance.
bool NamesAnObstacle(QuestType type) {
    using enum QuestType;
    return type == CrashObstacle || type == CrashObstacleAfter || type == NearMissObstacle ||
           type == NearMissObstacleOneGame;
}

}  // namespace

REGISTER_COMPONENT(QuestManager);

void QuestManager::Describe(platform::Schema& schema) {
    schema.Field("quests", quests);
    schema.Field("settings", settings);
    schema.Field("translator", translator);
    schema.Field("repeatQuestsTimes", repeatQuestsTimes);
    schema.Field("paramsMultiply", paramsMultiply);
    schema.Field("paramsMaxMultiply", paramsMaxMultiply);
    schema.Field("singleRoundParamsMultiply", singleRoundParamsMultiply);
    schema.Field("singleRoundMaxMultiply", singleRoundMaxMultiply);
    schema.Field("scoreMultiply", scoreMultiply);
    schema.Field("scoreMaxMultiply", scoreMaxMultiply);
    schema.Field("testMode", testMode);
    schema.Field("currentQuestIndexes", currentQuestIndexes);
}

void QuestManager::OnCreate() {
    Instance = this;
    Load();
    User::OnLoad().Subscribe(this, [this](const std::string&) { Load(); });
}

void QuestManager::Load() {
    // Rebuilding the list also drops the progress held in it, so nothing of it carries over when a
    // user is loaded later.
    ExpandList();
    if (!(kIsDebugBuild && testMode)) LoadSlots();
    // Drawing goes on after the highest active place: with 4, 7 and 5 active, the next candidate
    // is 8.
    maxQuestIndex = std::ranges::max(currentQuestIndexes);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (IsAvailable(Item(slot))) continue;
        Refill(slot);
        Save();
    }
}

void QuestManager::ExpandList() {
    realQuests.clear();
    for (int repeat = 0; repeat < repeatQuestsTimes; ++repeat) {
        // Taken by value, since the designer's list must stay unchanged for the next repeat and
        // the next Load.
        for (Quest quest : quests) {
            if (!quest.param.empty()) {
                // Only the target grows; the other parameters name obstacles or distances. With
                // ten quests, entry 23 is quest 3 in repeat 2.
                quest.param[0] =
                    settings->Of(quest.type).isOneGameRoundQuest
                        ? Grown(quest.Target(), repeat, singleRoundParamsMultiply, singleRoundMaxMultiply)
                        : Grown(quest.Target(), repeat, paramsMultiply, paramsMaxMultiply);
            }
            quest.xp = Grown(quest.xp, repeat, scoreMultiply, scoreMaxMultiply);
            realQuests.push_back(std::move(quest));
        }
    }
    // LoadSlots relies on this: with fewer quests than slots, its search for a free one would find
    // none and never end.
    if (realQuests.size() < kSlots) throw std::logic_error("there are fewer quests than slots");
}

void QuestManager::LoadSlots() {
    // Emptied first, or IsQuestActive below would take the old places for duplicates and turn the
    // stored ones down.
    currentQuestIndexes.fill(kNoQuest);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Without a save, the slot number is the default, so a new player starts on quests 0, 1
        // and 2.
        const int index = PlayerData::GetInt(IndexKey(slot), slot);
        if (index < 0 || index >= std::ssize(realQuests) || IsQuestActive(index)) continue;
        currentQuestIndexes[slot] = index;
        // The stored value is held between zero and the target, which may have changed since it
        // was saved.
        Slot(slot).SetProgressFloat(std::max(0.f, PlayerData::GetFloat(ProgressKey(slot), 0)));
    }
    // A stored quest that today's list lacks gives way to the first free one.
    for (int& index : currentQuestIndexes) {
        for (int candidate = 0; index == kNoQuest; ++candidate) {
            if (!IsQuestActive(candidate)) index = candidate;
        }
    }
}

void QuestManager::Save() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        PlayerData::SetInt(IndexKey(slot), currentQuestIndexes[slot]);
        PlayerData::SetFloat(ProgressKey(slot), Item(slot).ProgressFloat());
    }
}

// Clears only the stored values. The active quests stay in memory, and the next Save writes them
// again.
void QuestManager::clearQuestInfo() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        PlayerData::DeleteKey(IndexKey(slot));
        PlayerData::DeleteKey(ProgressKey(slot));
    }
}

bool QuestManager::HasCompletedQuest() const {
    return std::ranges::any_of(currentQuestIndexes,
                               [this](int index) { return realQuests[index].Finished(); });
}

bool QuestManager::IsQuestActive(int questIndex) const {
    return std::ranges::count(currentQuestIndexes, questIndex) > 0;
}

bool QuestManager::IsThisTyppeOfQuestActiveNow(QuestType type) const {
    return std::ranges::any_of(currentQuestIndexes,
                               [&](int index) { return realQuests[index].type == type; });
}

void QuestManager::MakeNewQuests() {
    if (!HasCompletedQuest()) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Item(slot).Finished()) Refill(slot);
    }
    Save();
}

// When nothing in the whole list fits, the slot's own quest begins again, so that it is not paid twice.
void QuestManager::Refill(int slot) {
    const int count = static_cast<int>(realQuests.size());
    // Tries each place once, wrapping at the end. If none fits, maxQuestIndex is back where it
    // started.
    for (int drawn = 0; drawn < count; ++drawn) {
        maxQuestIndex = (maxQuestIndex + 1) % count;
        if (!CanTake(slot, maxQuestIndex)) continue;
        currentQuestIndexes[slot] = maxQuestIndex;
        break;
    }
    // Needed for a drawn quest too: after a wrap, the entry may still hold the progress with which
    // it was finished before.
    Slot(slot).Reset();
}

bool QuestManager::CanTake(int slot, int questIndex) const {
    const Quest& candidate = realQuests[questIndex];
    if (IsQuestActive(questIndex) || candidate.type == QuestType::BuySomething || !IsAvailable(candidate))
        return false;
    for (int other = 0; other < kSlots; ++other) {
        // The slot's own quest is on its way out, and so are other finished ones, so their
        // families do not stand in the way.
        if (other == slot || Item(other).Finished()) continue;
        if (Quest::IsThisQuestsFromAFamily(candidate.type, Item(other).type)) return false;
    }
    return true;
}

bool QuestManager::IsAvailable(const Quest& quest) const {
    return !quest.isNotAvailable && !settings->Of(quest.type).IsNotAvailable;
}

std::string QuestManager::GetQuestDescText(const Quest& quest) const {
    std::string text = settings->GetDescriptionText(quest.type);
    for (size_t i = 0; i < quest.param.size(); ++i) {
        const bool isObstacle = i == 1 && NamesAnObstacle(quest.type);
        const std::string value =
            isObstacle ? translator->GetObstacleName(quest.param[i]) : std::to_string(quest.param[i]);
        // The doubled braces are literal ones, so i = 0 looks for {0} in the text and puts the
        // target there.
        text = ReplaceAll(std::move(text), Format("{{{}}}", i), value);
    }
    return text;
}

}  // namespace zarvo
