#pragma once

#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/content/template.h"
#include "shell/scenes/scene_names.h"

namespace zarvo {

enum class StoryTriggerType { StopTheHero, StopTheCameraAndLetHeroExit, WaitUntilCrash };

enum class StoryTriggerActionType {
    ConversationPhone,
    ConversationSomeOne,
    Movie,
    AddCompanion,
    StartDialogue,
    EnvironmentChange,
    GameplayChange
};

// One thing that a trigger brings about. Conversations and movies come when it fires; the rest is looked up
// by every later run.
struct StoryTriggerAction {
    void Describe(platform::Schema& schema);

    bool IsConversation() const {
        return type == StoryTriggerActionType::ConversationPhone ||
               type == StoryTriggerActionType::ConversationSomeOne;
    }

    StoryTriggerActionType type = StoryTriggerActionType::ConversationPhone;
    Environments environment = Environments::Tehran;
    GameplayTypes gameplay = GameplayTypes::Normal;
    platform::Template actionTemplate;  // the person who walks up, the passenger or the opening lines
    platform::Template conversationTemplate;
    platform::DisplayText phoneConversationCallerName;
    platform::DisplayText destinationName;
    std::string movie;
    int meters = 0;  // of a passenger's ride; 0 or less: until the next AddCompanion
};

// A place in a goal's progress at which the story takes a turn.
struct StoryTrigger {
    void Describe(platform::Schema& schema);

    bool HasActionsOfType(StoryTriggerActionType wanted) const { return GetActionsOfType(wanted) != nullptr; }
    bool HasConversation() const;

    // The first one; null when there is none.
    const StoryTriggerAction* GetActionsOfType(StoryTriggerActionType wanted) const;

    float percent = 1;  // 1 is the goal's end
    StoryTriggerType type = StoryTriggerType::StopTheHero;
    std::vector<StoryTriggerAction> actions;
};

}  // namespace zarvo
