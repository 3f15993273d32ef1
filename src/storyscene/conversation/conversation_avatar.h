#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "storyscene/conversation/conversation_data.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// The animated portrait of a speaker.
class ConversationAvatar final : public platform::Component {
public:
    // A face is a clip of the portrait's animator.
    struct FaceClass {
        void Describe(platform::Schema& schema);

        FaceMode Mode = FaceMode::Normal;
        std::string AnimName;
        bool IsLoop = true;
    };

    void Describe(platform::Schema& schema) override;

    void Active(platform::Node& parent, std::string_view face);
    void Deactive();
    void Destroy();

    // By its clip's name, in any case; an unknown name gives the normal face.
    void SetMode(std::string_view name);
    void SetMode(FaceMode mode);
    void SetTalking(bool isTalking);

    std::string CharacterName;  // as typed
    platform::Color TextColor;

private:
    void PlayFace(std::string_view clip, bool loops);

    platform::Ref<platform::Animator> animator;
    FaceClass NormalFace;
    std::vector<FaceClass> Faces;
};

}  // namespace zarvo
