#include "economy/quests/quest_settings.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "shell/helpers/strings.h"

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
    // WIRE(economy): the environment's sideWalkText.
    return Of(type).descText;
}

void QuestTextTranslator::Describe(platform::Schema& schema) {
    schema.Field("generalObstacle", generalObstacle);
}

std::string QuestTextTranslator::GetObstacleName(int index) const {
    // WIRE(economy): NormalGameplayEnvironment.GetObstacleName.
    return platform::Format(generalObstacle, index);
}

}  // namespace zarvo
