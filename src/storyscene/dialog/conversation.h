#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace zarvo {

enum class LeftRightDirection { Left, Right };

// Somebody whom the courier talks to, with one expression.
struct ConversationCharacter {
    void Describe(platform::Schema& schema);

    platform::Picture face;
};

// One line of a conversation.
struct DialogItem {
    static constexpr int kMe = -1;

    void Describe(platform::Schema& schema);

    std::string text;  // as typed
    platform::AudioClip voice;
    int characterIndex = kMe;
    LeftRightDirection diretion = LeftRightDirection::Left;
};

// What is said at a stop on the road, on the phone or face to face.
class Conversation final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    std::vector<ConversationCharacter> engagingCharacters;
    std::vector<DialogItem> dialogs;
};

}  // namespace zarvo
