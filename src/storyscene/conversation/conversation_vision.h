#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "storyscene/conversation/conversation_data.h"
#include "text/language_handler.h"

namespace platform {
class Animator;
class AudioSource;
class Text;
}  // namespace platform

namespace zarvo {

class ConversationAvatar;

// One speech panel: it comes in, types a line in step with its voice, and goes out. Its clips call
// EndStartAnimation and OnEndAniamtion.
class ConversationVision final : public platform::Component {
public:
    // Characters to a line.
    struct LineLengths {
        int wide = 0;
        int wideWithoutAvatar = 0;
        int narrow = 0;
        int narrowWithoutAvatar = 0;
    };

    void Describe(platform::Schema& schema) override;

    // The avatar and the voice may be empty.
    void Active(platform::Ref<ConversationAvatar> avatar, const platform::AudioClip& voice,
                LanguageHandler::TranslatedText text, std::string_view face, platform::Color textColor,
                LineLengths lengths);

    // Ends the line. `fullEnd` ends the conversation with it.
    void GoForEnd(bool withHide, bool fullEnd);
    void Hide();
    void Deactive();
    void PlayerTouched();

    void EndStartAnimation();
    void GoEndTyping();
    void OnEndAniamtion();

    // Cuts at the last space once so many characters have passed. What is carried over is not counted again,
    // so a line can be longer by part of a word.
    static std::vector<std::string> GetLines(std::string_view text, int lineLength);
    static std::string GetLiensAsString(const std::vector<std::string>& lines);

    VisionAlign MyVision = VisionAlign::Right;

private:
    void Update() override;

    void ShowSpeaker(platform::Ref<ConversationAvatar> avatar, std::string_view face);
    void DropAvatar();
    void LayOutText(LineLengths lengths);
    void ShowTyped(size_t characters);
    std::string ForDisplay(std::string_view line) const;

    platform::Ref<platform::Node> AvatarPlaceRect;
    platform::Ref<platform::Text> MyText;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::AudioSource> AudioPlayer;
    float EachLetterTypeTime = 0.03f;  // seconds, for a line without a voice

    LanguageHandler::TranslatedText currentTT;
    platform::Ref<ConversationAvatar> currentAvatar;
    std::u16string currentSplitedText;
    float eachLetterTypeTime = 0;
    float typingT = 0;
    bool isAudible = false;
    bool isTyping = false;
    bool messageShowEnd = false;
    bool FullEnd = false;
};

}  // namespace zarvo
