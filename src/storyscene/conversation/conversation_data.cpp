#include "storyscene/conversation/conversation_data.h"

#include "platform/content/schema.h"

namespace zarvo {

void ConversationData::Dialogue::Describe(platform::Schema& schema) {
    schema.Field("AvatarIndex", AvatarIndex);
    schema.Field("WithoutAvatar", WithoutAvatar);
    schema.Field("DialogueID", DialogueID);
    schema.Field("IsAudible", IsAudible);
    schema.Field("voice", voice);
    schema.Field("FaceModeAnim", FaceModeAnim);
    schema.Field("Vision", Vision);
    schema.Field("isCustomColor", isCustomColor);
    schema.Field("TextColor", TextColor);
}

void ConversationData::Describe(platform::Schema& schema) {
    schema.Field("Avatars", Avatars);
    schema.Field("IsStartWithCustomSound", IsStartWithCustomSound);
    schema.Field("StartSound", StartSound);
    schema.Field("Dialogues", Dialogues);
}

}  // namespace zarvo
