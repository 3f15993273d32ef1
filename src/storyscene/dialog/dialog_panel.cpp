/*
 * Shows a text in three stages: a short wait for the panel's animation, the letter-by-letter
 * reveal, and the finished text. Prepare starts the wait, ItIsReady then plays the voice and sets
 * the pace, and Update drives RevealLetter. isAnimating covers the wait and isTextAppearing the
 * reveal; Skip ends both and shows the whole text.
 */
#include "storyscene/dialog/dialog_panel.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/core/unicode.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/helpers/strings.h"

namespace zarvo {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kRefreshSeconds = 0.15f;
constexpr float kSilentLetterSeconds = 0.005f;
constexpr float kTextLeadSeconds = 0.5f;  // the text is complete this long before the voice ends

}  // namespace

REGISTER_COMPONENT(DialogPanel);

void DialogPanel::Describe(platform::Schema& schema) {
    schema.Field("myText", myText);
    schema.Field("myAnimator", myAnimator);
    schema.Field("audioPlayer", audioPlayer);
}

bool DialogPanel::IsActive() const {
    return GetNode().IsShown();
}

void DialogPanel::Activate(const std::string& typed, const platform::AudioClip& clip, float x,
                           bool skipAnimation) {
    GetNode().SetLocalX(x);
    GetNode().Show();
    Prepare(typed, clip, kOpenSeconds);
    if (skipAnimation) Skip();
}

void DialogPanel::ShowNewText(const std::string& typed, const platform::AudioClip& clip) {
    StopDialogue();
    Prepare(typed, clip, kRefreshSeconds);
    myAnimator->SetTrigger("refresh");
}

void DialogPanel::Prepare(const std::string& typed, const platform::AudioClip& clip, float readySeconds) {
    SeprateLines(typed);
    audioPlayer->SetClip(clip);
    myText->SetText("");
    myAnimator->SetSpeed(1);
    isTextAppearing = false;
    isAnimating = true;
    Invoke(readySeconds, &DialogPanel::ItIsReady);
}

void DialogPanel::SeprateLines(const std::string& typed) {
    text.clear();
    lines.clear();
    // Carriage returns count as line breaks too: "a\r\nb" becomes "a\n\nb", and the empty piece
    // between is dropped.
    for (const std::string& line : SplitNonEmpty(ReplaceAll(typed, "\r", "\n"), '\n')) {
        lines.push_back(platform::ToUtf16(GameController::ConvertToPersian(line)));
        text += (text.empty() ? u"" : u"\n") + lines.back();
    }
}

void DialogPanel::Skip() {
    // During the wait this also cancels ItIsReady, so that line's voice is not started; during the
    // reveal the voice goes on.
    CancelInvokes();
    myText->SetText(platform::ToUtf8(text));
    isTextAppearing = isAnimating = false;
    myAnimator->SetSpeed(kSkipSpeed);
}

void DialogPanel::StopDialogue() {
    audioPlayer->Stop();
}

void DialogPanel::Deactivate() {
    CancelInvokes();
    GetNode().Hide();
}

void DialogPanel::ItIsReady() {
    isAnimating = false;
    audioPlayer->Play();
    if (lines.empty()) return;

    const platform::AudioClip& voice = audioPlayer->Clip();
    // A 5.5 second voice over 100 characters gives (5.5 - 0.5) / 100 = 0.05 seconds for each.
    delay =
        voice ? (voice.Length() - kTextLeadSeconds) / static_cast<float>(text.size()) : kSilentLetterSeconds;
    previousLines.clear();
    lineIndex = letterIndex = 0;
    // Starting at the full delay brings the first letter on the next update.
    time = delay;
    isTextAppearing = true;
}

void DialogPanel::Update() {
    if (!isTextAppearing) return;
    time += platform::Time::Delta();
    if (time < delay) return;
    // At most one letter appears per frame, however much time has passed.
    time = 0;
    RevealLetter();
}

void DialogPanel::RevealLetter() {
    const std::u16string& line = lines[lineIndex];
    // For a line abc the text grows as c, bc, abc; one more step moves the line to previousLines
    // and takes the time of its line break.
    if (++letterIndex <= line.size()) {
        // Reading starts at the right end.
        myText->SetText(platform::ToUtf8(previousLines + line.substr(line.size() - letterIndex)));
        return;
    }
    previousLines += line + u'\n';
    letterIndex = 0;
    isTextAppearing = ++lineIndex < lines.size();
}

}  // namespace zarvo
