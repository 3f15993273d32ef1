#pragma once

#include <deque>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {
class AudioSource;
}

namespace zarvo {

// One sound in the queue.
struct SoundStructure {
    platform::AudioClip clip;
    int emergencyLevel = 0;  // higher goes first
    int playerIndex = 0;     // the source that plays it
};

// A queue of sounds by urgency. Only a sound that goes straight to its head is heard: it cuts the old head
// off.
class SoundEngine final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Play(const SoundStructure& sound);

private:
    void Start() override;
    void Update() override;
    platform::AudioSource& SourceOf(const SoundStructure& sound) const;

    int maxSimultaneousSounds = 1;
    std::vector<platform::Ref<platform::AudioSource>> sources;
    std::deque<SoundStructure> queue;
};

}  // namespace zarvo
