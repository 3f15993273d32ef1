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

    // Authoring shortcuts for a talk between two, which rewrite the lines in place: the even lines (the
    // first, the third...) are the second avatar's, the odd ones the first avatar's.
    void Editor_SetTovik1to2();  // even lines: avatar 1, shown, on the right
    void Editor_SetTovik1to1();  // odd lines: avatar 0, shown
    void Editor_SetTovikLeftto1();
    void Editor_SetTovikRightto1();
    void Editor_SetTovikLeftto2();
    void Editor_SetTovikRightto2();
    void Editor_SetInvertAlign();  // every line changes sides

    std::vector<platform::Template> Avatars;
    bool IsStartWithCustomSound = false;
    platform::AudioClip StartSound;
    std::vector<Dialogue> Dialogues;

private:
    template <class Change>
    void ForEveryOtherLine(size_t first, Change change) {
        for (size_t index = first; index < Dialogues.size(); index += 2) change(Dialogues[index]);
    }
};

}  // namespace zarvo
