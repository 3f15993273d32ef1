#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/template.h"
#include "platform/core/math.h"

namespace zarvo {

enum class VisionAlign { Right, Left };
enum class FaceMode { Normal, Angry, Sad, Fear, Smile };

// A conversation of the walk-around story: who takes part, and their lines in order.
struct ConversationData {
    struct Dialogue {
        void Describe(platform::Schema& schema);

        int AvatarIndex = 0;
        bool WithoutAvatar = false;
        std::string DialogueID;  // the text, as typed
        bool IsAudible = true;
        platform::AudioClip voice;
        std::string FaceModeAnim;
        VisionAlign Vision = VisionAlign::Right;
        bool isCustomColor = false;
        platform::Color TextColor;  // without an avatar, or instead of the avatar's
    };

    void Describe(platform::Schema& schema);

    std::vector<platform::Template> Avatars;
    bool IsStartWithCustomSound = false;
    platform::AudioClip StartSound;
    std::vector<Dialogue> Dialogues;
};

}  // namespace zarvo
