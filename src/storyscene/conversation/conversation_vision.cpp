/*
 * Shows one line at a time and steps through opening, typing, waiting for a tap and leaving.
 * Active prepares speaker, voice and text; EndStartAnimation starts the voice and the typing,
 * which Update carries on until GoEndTyping. isTyping and messageShowEnd tell PlayerTouched what a
 * tap means: complete the text, ask ConversationSystem to move on, or nothing. GoForEnd then
 * either frees the panel at once or plays the hiding animation, whose end comes back through
 * OnEndAniamtion.
 */
#include "storyscene/conversation/conversation_vision.h"

#include <ranges>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/core/unicode.h"
#include "platform/render/screen.h"
#include "platform/ui/text.h"
#include "storyscene/conversation/conversation_avatar.h"
#include "storyscene/conversation/conversation_system.h"
#include "text/persian_lang.h"

namespace zarvo {
namespace {

// A 16:9 screen (1.78) counts as wide, a 4:3 one (1.33) as narrow.
constexpr float kLeastWideAspect = 1.69f;

struct TextStyle {
    float wideFontSize;
    float narrowFontSize;
    float lineSpacing;
};
constexpr TextStyle kRightAlignedStyle{26, 21, 1.2f};
constexpr TextStyle kLeftAlignedStyle{23, 18, 0.9f};

// For the languages that run longer than Persian and English.
constexpr size_t kCrowdedLines = 4;
constexpr float kCrowdedFontSize = 21;
constexpr float kCrowdedLineSpacing = 0.7f;

bool IsWordyLanguage() {
    const auto language = LanguageHandler::Instance->CurrentLanguage;
    return language != LanguageHandler::Language::Persian && language != LanguageHandler::Language::English;
}

}  // namespace

REGISTER_COMPONENT(ConversationVision);

void ConversationVision::Describe(platform::Schema& schema) {
    schema.Field("MyVision", MyVision);
    schema.Field("AvatarPlaceRect", AvatarPlaceRect);
    schema.Field("MyText", MyText);
    schema.Field("nameText", nameText);
    schema.Field("animator", animator);
    schema.Field("AudioPlayer", AudioPlayer);
    schema.Field("EachLetterTypeTime", EachLetterTypeTime);
    schema.Action("EndStartAnimation", [this] { EndStartAnimation(); });
    schema.Action("OnEndAniamtion", [this] { OnEndAniamtion(); });
}

void ConversationVision::Active(platform::Ref<ConversationAvatar> avatar, const platform::AudioClip& voice,
                                LanguageHandler::TranslatedText text, std::string_view face,
                                platform::Color textColor, LineLengths lengths) {
    currentTT = std::move(text);
    messageShowEnd = false;
    isAudible = static_cast<bool>(voice);
    AudioPlayer->SetClip(voice);
    // A voiced line spreads the clip over its characters: 3 seconds for 60 characters give 0.05
    // each. The floor of 1 avoids dividing by zero for an empty text.
    eachLetterTypeTime =
        isAudible ? voice.Length() / std::max(1, platform::Utf16Length(currentTT.Text)) : EachLetterTypeTime;

    // The speaker comes first, since LayOutText picks its line length by currentAvatar.
    ShowSpeaker(avatar, face);
    LayOutText(lengths);
    MyText->SetText("");
    MyText->SetColor(textColor);

    // A panel that is already up plays no opening animation, so the typing has to be started from
    // here.
    if (GetNode().IsShown()) return EndStartAnimation();
    GetNode().Show();
    animator->SetTrigger(avatar ? "ShowAvatar" : "ShowNull");
}

void ConversationVision::ShowSpeaker(platform::Ref<ConversationAvatar> avatar, std::string_view face) {
    // The old avatar goes before the new one is activated; when both are the same, the reverse
    // order would switch it off again.
    DropAvatar();
    currentAvatar = avatar;
    if (avatar) avatar->Active(*AvatarPlaceRect, face);
    nameText->SetText(avatar ? PersianLang::Instance->GetText(avatar->CharacterName) : "");
}

void ConversationVision::DropAvatar() {
    if (currentAvatar) std::exchange(currentAvatar, nullptr)->Deactive();
}

void ConversationVision::LayOutText(LineLengths lengths) {
    const bool isWide = platform::Screen::Aspect() >= kLeastWideAspect;
    const int withAvatar = isWide ? lengths.wide : lengths.narrow;
    const int withoutAvatar = isWide ? lengths.wideWithoutAvatar : lengths.narrowWithoutAvatar;
    const std::vector<std::string> lines =
        GetLines(currentTT.Text, currentAvatar ? withAvatar : withoutAvatar);
    currentSplitedText = platform::ToUtf16(GetLiensAsString(lines));

    const TextStyle& style = currentTT.IsAlignRight ? kRightAlignedStyle : kLeftAlignedStyle;
    const bool isCrowded = isWide && lines.size() >= kCrowdedLines && IsWordyLanguage();
    MyText->SetFontSize(isCrowded ? kCrowdedFontSize : isWide ? style.wideFontSize : style.narrowFontSize);
    MyText->SetLineSpacing(isCrowded ? kCrowdedLineSpacing : style.lineSpacing);
    MyText->SetAlign(currentTT.IsAlignRight ? platform::TextAlign::right : platform::TextAlign::left);
}

// With a length of 5, "one twothree" becomes "one", "twoth" and "ree": the first cut falls at the
// space, which is dropped, and the second inside the word because no space lies in that line. The
// count then goes on from 1, for the r already passed.
std::vector<std::string> ConversationVision::GetLines(std::string_view text, int lineLength) {
    const std::u16string characters = platform::ToUtf16(text);
    const int length = static_cast<int>(characters.size());
    std::vector<std::string> lines;
    int start = 0;
    int lastSpace = -1;
    int count = 0;
    for (int index = 0; index < length; ++index) {
        if (characters[index] == u' ') lastSpace = index;
        if (++count < lineLength) continue;
        const bool hasSpace = lastSpace >= start;
        const int end = hasSpace ? lastSpace : start + std::max(lineLength, 1);
        lines.push_back(platform::ToUtf8(characters.substr(start, end - start)));
        start = hasSpace ? end + 1 : end;
        count = hasSpace ? 0 : index + 1 - start;
    }
    // An empty text gives one empty line, and a cut at the very end adds none.
    if (start < length || lines.empty()) lines.push_back(platform::ToUtf8(characters.substr(start)));
    return lines;
}

std::string ConversationVision::GetLiensAsString(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    if (!text.empty()) text.pop_back();
    return text;
}

void ConversationVision::EndStartAnimation() {
    if (isAudible) AudioPlayer->Play();
    // An empty text skips typing but still sets messageShowEnd, so a tap can move on.
    if (currentSplitedText.empty()) return GoEndTyping();
    typingT = 0;
    isTyping = true;
    if (currentAvatar) currentAvatar->SetTalking(true);
}

void ConversationVision::Update() {
    if (!isTyping) return;
    typingT += platform::Time::Delta();
    const auto length = static_cast<float>(currentSplitedText.size());
    const float duration = eachLetterTypeTime * length;
    if (typingT >= duration) return GoEndTyping();
    // The range stops one short of the full length, and GoEndTyping adds the last character: 10
    // characters at 0.03 seconds show 3 after 0.1 seconds. The return above also covers a duration
    // of zero, which would otherwise be a divisor here.
    ShowTyped(platform::RoundToInt(platform::Lerp(0, length - 1, typingT / duration)));
}

void ConversationVision::GoEndTyping() {
    isTyping = false;
    messageShowEnd = true;
    ShowTyped(currentSplitedText.size());
    if (currentAvatar) currentAvatar->SetTalking(false);
}

// The typed part is cut in reading order and only then converted line by line, so each line break
// keeps its place.
void ConversationVision::ShowTyped(size_t characters) {
    const std::string typed = platform::ToUtf8(currentSplitedText.substr(0, characters));
    std::vector<std::string> lines;
    for (const auto line : std::views::split(typed, '\n'))
        lines.push_back(ForDisplay({line.begin(), line.end()}));
    MyText->SetText(GetLiensAsString(lines));
}

std::string ConversationVision::ForDisplay(std::string_view line) const {
    return currentTT.RTLRequired ? PersianLang::Instance->GetText(line) : std::string(line);
}

void ConversationVision::PlayerTouched() {
    // Completing the text leaves the voice playing; the next tap stops it.
    if (isTyping) return GoEndTyping();
    // Clearing the flag makes further taps do nothing while the panel leaves.
    if (!std::exchange(messageShowEnd, false)) return;
    AudioPlayer->Stop();
    ConversationSystem::Instance->visionReadyForEnd();
}

void ConversationVision::GoForEnd(bool withHide, bool fullEnd) {
    FullEnd = fullEnd;
    if (withHide) return Hide();
    DropAvatar();
    ConversationSystem::Instance->EndVisionDialogue();
}

void ConversationVision::Hide() {
    animator->SetTrigger("Hide");
}

void ConversationVision::Deactive() {
    isTyping = messageShowEnd = false;
    GetNode().Hide();
    DropAvatar();
}

void ConversationVision::OnEndAniamtion() {
    // Deactivating comes first because EndVisionDialogue may call Active on this same panel;
    // hidden by then, it opens again with its animation.
    Deactive();
    if (FullEnd) {
        ConversationSystem::Instance->FinalVisionFinished();
    } else {
        ConversationSystem::Instance->EndVisionDialogue();
    }
}

}  // namespace zarvo
