#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Animator;
class AudioSource;
class Text;
}  // namespace platform

namespace zarvo {

// A speaker's bubble, which reveals its text letter by letter in step with the voice.
class DialogPanel final : public platform::Component {
public:
    // The animation speed that finishes a movement at once.
    static constexpr float kSkipSpeed = 100;

    void Describe(platform::Schema& schema) override;

    void Activate(const std::string& typed, const platform::AudioClip& clip, float x, bool skipAnimation);
    void ShowNewText(const std::string& typed, const platform::AudioClip& clip);
    void Skip();
    void StopDialogue();
    void Deactivate();
    bool IsAnimating() const { return isAnimating || isTextAppearing; }
    bool IsActive() const;

private:
    void Update() override;
    void Prepare(const std::string& typed, const platform::AudioClip& clip, float readySeconds);
    void SeprateLines(const std::string& typed);
    void ItIsReady();
    void RevealLetter();

    platform::Ref<platform::Text> myText;
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::AudioSource> audioPlayer;

    std::u16string text;  // in display order
    std::vector<std::u16string> lines;
    std::u16string previousLines;
    size_t lineIndex = 0;
    size_t letterIndex = 0;
    float delay = 0;  // seconds for a letter
    float time = 0;
    bool isTextAppearing = false;
    bool isAnimating = false;
};

}  // namespace zarvo
