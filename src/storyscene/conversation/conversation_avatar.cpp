/*
 * Shows a portrait under a given parent and plays its faces. Active attaches and shows it, then
 * sets the face; both forms of SetMode choose a clip and hand it to PlayFace. Deactive only hides
 * the node, so Active can bring it back, whereas Destroy ends it.
 */
#include "storyscene/conversation/conversation_avatar.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "shell/helpers/strings.h"

namespace zarvo {

REGISTER_COMPONENT(ConversationAvatar);

void ConversationAvatar::FaceClass::Describe(platform::Schema& schema) {
    schema.Field("Mode", Mode);
    schema.Field("AnimName", AnimName);
    schema.Field("IsLoop", IsLoop);
}

void ConversationAvatar::Describe(platform::Schema& schema) {
    schema.Field("CharacterName", CharacterName);
    schema.Field("TextColor", TextColor);
    schema.Field("animator", animator);
    schema.Field("NormalFace", NormalFace);
    schema.Field("Faces", Faces);
}

void ConversationAvatar::Active(platform::Node& parent, std::string_view face) {
    GetNode().SetParent(&parent, false);
    // Scale and position are relative to the parent, so they are reset after the portrait has
    // moved to the new one.
    GetNode().SetLocalScale({1, 1});
    GetNode().SetLocalPosition({});
    GetNode().Show();
    SetMode(face);
}

void ConversationAvatar::Deactive() {
    GetNode().Hide();
}

void ConversationAvatar::Destroy() {
    GetNode().Destroy();
}

void ConversationAvatar::SetMode(std::string_view name) {
    const FaceClass* chosen = &NormalFace;
    for (const FaceClass& face : Faces) {
        // Spaces at the ends don't count either: " Angry " finds "angry". Faces without a clip
        // name are skipped, and of several matches the last wins.
        if (!face.AnimName.empty() && ToLower(Trim(face.AnimName)) == ToLower(Trim(name))) chosen = &face;
    }
    PlayFace(chosen->AnimName, chosen->IsLoop);
}

// Here too the last match wins, but NormalFace is not consulted and the clip loops whatever its
// IsLoop says.
void ConversationAvatar::SetMode(FaceMode mode) {
    std::string_view name;
    for (const FaceClass& face : Faces) {
        if (face.Mode == mode) name = face.AnimName;
    }
    PlayFace(name, true);
}

void ConversationAvatar::PlayFace(std::string_view clip, bool loops) {
    // A portrait may lack an animator; it then shows without changing faces.
    if (!animator) return;
    animator->Play(clip);
    animator->SetLooping(loops);
}

void ConversationAvatar::SetTalking(bool isTalking) {
    // Sets the flag on all the animators found among the children, not just on the one that plays
    // the faces.
    for (const auto& part : GetNode().GetAllInChildren<platform::Animator>())
        part->SetBool("talk", isTalking);
}

}  // namespace zarvo
