/*
 * Keeps the queue sorted by falling urgency and starts a sound only when it enters at the head.
 * Update then drops the head once its source has gone silent.
 */
#include "shell/sound/sound_engine.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

REGISTER_COMPONENT(SoundEngine);

void SoundEngine::Describe(platform::Schema& schema) {
    schema.Field("maxSimultaneousSounds", maxSimultaneousSounds);
}

void SoundEngine::Start() {
    for (int i = 0; i < maxSimultaneousSounds; ++i) {
        sources.push_back(&GetNode().AddChild(std::to_string(i)).Add<platform::AudioSource>());
    }
}

void SoundEngine::Play(const SoundStructure& sound) {
    // Equals keep their order of arrival: with levels 5, 3, 3 queued, a new 3 goes last and a new
    // 4 goes second, unheard.
    const auto place = std::ranges::find_if(
        queue, [&](const SoundStructure& queued) { return queued.emergencyLevel < sound.emergencyLevel; });
    if (place == queue.begin()) {
        // Stop comes before Play because both sounds may share one source.
        if (!queue.empty()) SourceOf(queue.front()).Stop();
        SourceOf(sound).Play(sound.clip);
    }
    queue.insert(place, sound);
}

void SoundEngine::Update() {
    if (!queue.empty() && !SourceOf(queue.front()).IsPlaying()) queue.pop_front();
}

platform::AudioSource& SoundEngine::SourceOf(const SoundStructure& sound) const {
    return *sources.at(sound.playerIndex);
}

}  // namespace zarvo
