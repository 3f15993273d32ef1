#pragma once

#include <deque>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class VoiceLines;

// Plays the voice lines of a run one at a time. An emergency line cuts in; any other is dropped while someone
// speaks. Without an engine in the scene nothing is said.
class DialogueEngine final : public platform::Component {
public:
    static constexpr float kUsualExpirySeconds = 2.5f;
    static inline platform::Ref<DialogueEngine> Instance;

    void Describe(platform::Schema& schema) override;

    static void AddClip(const platform::AudioClip& clip, bool isEmergency = false,
                        float expireAfter = kUsualExpirySeconds);
    static void AddClip(const VoiceLines& lines, bool isEmergency = false,
                        float expireAfter = kUsualExpirySeconds);

    // A line other than the one last drawn under the same tag.
    static void AddClip(const VoiceLines& lines, const std::string& tag, bool isEmergency, float expireAfter);

private:
    struct Dialogue {
        platform::AudioClip clip;
        float expireTime;
    };

    void OnCreate() override { Instance = this; }
    void Update() override;
    void Add(const platform::AudioClip& clip, bool isEmergency, float expireAfter);

    platform::Ref<platform::AudioSource> player;
    std::deque<Dialogue> dialogues;  // the first is playing, or next to play
};

}  // namespace zarvo
