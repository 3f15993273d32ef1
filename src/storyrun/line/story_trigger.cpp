/*
 * Lists the fields of triggers and their actions for the schema, and searches a trigger's actions
 * in their listed order. HasActionsOfType rests on GetActionsOfType, so the two agree.
 */
#include "storyrun/line/story_trigger.h"

#include <algorithm>

#include "platform/content/schema.h"

namespace zarvo {

void StoryTriggerAction::Describe(platform::Schema& schema) {
    schema.Field("type", type);
    schema.Field("environment", environment);
    schema.Field("gameplay", gameplay);
    // The member can't share the field's name, as template is a C++ keyword.
    schema.Field("template", actionTemplate);
    schema.Field("conversationTemplate", conversationTemplate);
    schema.Field("phoneConversationCallerName", phoneConversationCallerName);
    schema.Field("destinationName", destinationName);
    schema.Field("movie", movie);
    schema.Field("meters", meters);
}

void StoryTrigger::Describe(platform::Schema& schema) {
    schema.Field("percent", percent);
    schema.Field("type", type);
    schema.Field("actions", actions);
}

bool StoryTrigger::HasConversation() const {
    return std::ranges::any_of(actions, &StoryTriggerAction::IsConversation);
}

// The pointer leads into actions, so it holds only until that vector changes or the trigger is
// gone.
const StoryTriggerAction* StoryTrigger::GetActionsOfType(StoryTriggerActionType wanted) const {
    const auto found = std::ranges::find(actions, wanted, &StoryTriggerAction::type);
    return found == actions.end() ? nullptr : &*found;
}

}  // namespace zarvo
