/*
 * Measures a quest's progress against its target, words it for the player and compares quest types
 * and parameters. Progress may run past the target in the stored field, so the float getters cap
 * it on reading. Descriptions come from the quest manager and the remaining amount from the
 * settings, so both instances must exist before a text is asked for.
 */
#include "economy/quests/quest.h"

#include <algorithm>

#include "economy/quests/quest_manager.h"
#include "economy/quests/quest_settings.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace zarvo {
namespace {

// WheelieOneGame becomes Wheelie, but WheelieInSideWalk keeps its full name and is a family of its
// own. Renaming an enumerator can therefore split or join families.
std::string_view FamilyName(QuestType type) {
    constexpr std::string_view kOneRoundSuffix = "OneGame";
    std::string_view name = platform::NameOf(type);
    if (name.ends_with(kOneRoundSuffix)) name.remove_suffix(kOneRoundSuffix.size());
    return name;
}

}  // namespace

void Quest::Describe(platform::Schema& schema) {
    schema.Field("type", type);
    schema.Field("param", param);
    schema.Field("xp", xp);
    schema.Field("isNotAvailable", isNotAvailable);
}

float Quest::ProgressPercent() const {
    // A share of one, not of a hundred: 25 out of 100 gives 0.25. The check keeps a quest without
    // a target from dividing by zero.
    return Target() == 0 ? 0 : ProgressFloat() / static_cast<float>(Target());
}

float Quest::ProgressFloat() const {
    return std::min(progress, static_cast<float>(Target()));
}

void Quest::SetProgressFloat(float value) {
    progress = std::min(value, static_cast<float>(Target()));
}

std::string Quest::GetDescriptionText() const {
    return QuestManager::Instance->GetQuestDescText(*this);
}

std::string Quest::GetToGoText() const {
    // Progress drops the fraction, so 7.9 out of 10 still leaves 3 to go.
    return platform::Format(QuestSettings::Instance->Of(type).toGoText, Target() - Progress());
}

bool Quest::IsThisQuestsFromAFamily(QuestType q1, QuestType q2) {
    return FamilyName(q1) == FamilyName(q2);
}

bool Quest::IsThere(QuestType q1, QuestType q2, std::span<const QuestType> questTypes) {
    return std::ranges::count(questTypes, q1) > 0 && std::ranges::count(questTypes, q2) > 0;
}

bool ParameterCondition::HoldsFor(const Quest& quest) const {
    // The size check must come first, as it guards the index. The quest's own parameter is the
    // left operand.
    return paramIndex < quest.param.size() &&
           IsConditionMet(quest.param[paramIndex], matchCondition, paramValue);
}

bool IsConditionMet(int p1, MatchingOperators opr, int p2) {
    switch (opr) {
        case MatchingOperators::EqualTo: return p1 == p2;
        case MatchingOperators::MoreThan: return p1 > p2;
        case MatchingOperators::MoreThanOrEqualTo: return p1 >= p2;
        case MatchingOperators::LessThan: return p1 < p2;
        case MatchingOperators::LessThanOrEqualTo: return p1 <= p2;
    }
    return false;
}

}  // namespace zarvo
