/*
 * Supplies the wording of quests, fitted to the place being ridden. QuestSettings holds the texts
 * and flags for each type, and QuestTextTranslator turns an obstacle index into a name. Both
 * consult an environment instance if there is one and otherwise fall back on their own texts.
 */
#include "economy/quests/quest_settings.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "shell/helpers/strings.h"
#include "world/streets/street_environment.h"

namespace zarvo {

REGISTER_COMPONENT(QuestSettings);
REGISTER_COMPONENT(QuestTextTranslator);

void QuestTypeSettings::Describe(platform::Schema& schema) {
    schema.Field("descText", descText);
    schema.Field("toGoText", toGoText);
    schema.Field("isOneGameRoundQuest", isOneGameRoundQuest);
    schema.Field("IsNotAvailable", IsNotAvailable);
}

void QuestSettings::Describe(platform::Schema& schema) {
    schema.Field("types", types);
    schema.Field("sideWalkText", sideWalkText);
}

std::string QuestSettings::GetDescriptionText(QuestType type) const {
    const bool namesTheSideWalk = Quest::IsThisQuestsFromAFamily(type, QuestType::WheelieInSideWalk);
    // Other families, and calls made while no environment exists, get the text as it was written.
    if (!namesTheSideWalk || !Environment::Instance) return Of(type).descText;
    // The settings' sideWalkText is the phrase to look for, and the environment's is what replaces
    // it.
    return ReplaceAll(Of(type).descText, sideWalkText, Environment::Instance->sideWalkText);
}

void QuestTextTranslator::Describe(platform::Schema& schema) {
    schema.Field("generalObstacle", generalObstacle);
}

std::string QuestTextTranslator::GetObstacleName(int index) const {
    // The riders report an obstacle by its place in the list of the street they ride, whichever kind it is.
    if (StreetEnvironment::Instance) return StreetEnvironment::Instance->GetObstacleName(index);
    // Without a street, the index itself goes into the general text.
    return platform::Format(generalObstacle, index);
}

}  // namespace zarvo
