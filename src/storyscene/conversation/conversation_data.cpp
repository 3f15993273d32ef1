/*
 * Lists a conversation's fields for the schema and holds shortcuts that rewrite its lines in bulk.
 * All but Editor_SetInvertAlign go through ForEveryOtherLine, whose first argument picks the
 * speaker: 0 for the second avatar's lines, 1 for the first's. With five lines, 0 takes indexes 0,
 * 2 and 4, and 1 takes 1 and 3.
 */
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

void ConversationData::Editor_SetTovik1to2() {
    ForEveryOtherLine(0, [](Dialogue& line) {
        line.WithoutAvatar = false;
        // Counted from 0, so this is the second entry of Avatars, which must hold at least two.
        line.AvatarIndex = 1;
        line.Vision = VisionAlign::Right;
    });
}

void ConversationData::Editor_SetTovik1to1() {
    // Unlike Editor_SetTovik1to2 this leaves the side as it was. A conversation of a single line
    // has no odd lines and stays unchanged.
    ForEveryOtherLine(1, [](Dialogue& line) {
        line.WithoutAvatar = false;
        line.AvatarIndex = 0;
    });
}

void ConversationData::Editor_SetTovikLeftto1() {
    ForEveryOtherLine(1, [](Dialogue& line) { line.Vision = VisionAlign::Left; });
}

void ConversationData::Editor_SetTovikRightto1() {
    ForEveryOtherLine(1, [](Dialogue& line) { line.Vision = VisionAlign::Right; });
}

void ConversationData::Editor_SetTovikLeftto2() {
    ForEveryOtherLine(0, [](Dialogue& line) { line.Vision = VisionAlign::Left; });
}

void ConversationData::Editor_SetTovikRightto2() {
    ForEveryOtherLine(0, [](Dialogue& line) { line.Vision = VisionAlign::Right; });
}

// Calling it twice brings back the sides as they were.
void ConversationData::Editor_SetInvertAlign() {
    for (Dialogue& line : Dialogues)
        line.Vision = line.Vision == VisionAlign::Left ? VisionAlign::Right : VisionAlign::Left;
}

}  // namespace zarvo
