/*
 * Names the fields of a conversation for the schema: the component holds a list of characters and
 * a list of lines, and each entry describes its own parts.
 */
#include "storyscene/dialog/conversation.h"

#include "platform/content/schema.h"

namespace zarvo {

REGISTER_COMPONENT(Conversation);

void ConversationCharacter::Describe(platform::Schema& schema) {
    schema.Field("face", face);
}

void DialogItem::Describe(platform::Schema& schema) {
    schema.Field("text", text);
    schema.Field("voice", voice);
    schema.Field("characterIndex", characterIndex);
    schema.Field("diretion", diretion);
}

void Conversation::Describe(platform::Schema& schema) {
    schema.Field("engagingCharacters", engagingCharacters);
    schema.Field("dialogs", dialogs);
}

}  // namespace zarvo
