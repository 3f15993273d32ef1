#pragma once

#include <map>
#include <string>

#include "economy/quests/quest.h"
#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace zarvo {

// What all quests of one type have in common.
struct QuestTypeSettings {
    void Describe(platform::Schema& schema);

    platform::DisplayText descText;  // {i} stands for the quest's parameter i
    platform::DisplayText toGoText;
    bool isOneGameRoundQuest = false;
    bool IsNotAvailable = false;
};

// The texts and flags of every type of quest.
class QuestSettings final : public platform::Component {
public:
    static inline platform::Ref<QuestSettings> Instance;

    void Describe(platform::Schema& schema) override;

    const QuestTypeSettings& Of(QuestType type) const { return types.at(type); }
    const std::map<QuestType, QuestTypeSettings>& Types() const { return types; }

    // With the word that the current street has for its pavement.
    std::string GetDescriptionText(QuestType type) const;

private:
    void OnCreate() override { Instance = this; }

    std::map<QuestType, QuestTypeSettings> types;
    platform::DisplayText sideWalkText;
};

// Names the obstacle kinds that quests speak of, which differ from street to street.
class QuestTextTranslator final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    std::string GetObstacleName(int index) const;

private:
    platform::DisplayText generalObstacle;
};

}  // namespace zarvo
