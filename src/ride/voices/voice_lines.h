#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace zarvo {

// The ways in which someone may say one thing. Content gives a list of clips, or the stem of a numbered
// set: `voice/courier/crash` stands for crash_1, crash_2 and so on.
class VoiceLines final {
public:
    static VoiceLines FromContent(const platform::Value& written);

    bool IsEmpty() const { return clips.empty(); }
    const std::vector<platform::AudioClip>& Clips() const { return clips; }

    // Both give an empty clip when there are none. Next never gives the same line twice in a row.
    platform::AudioClip Any() const;
    platform::AudioClip Next();

private:
    std::vector<platform::AudioClip> clips;
    int lastIndex = -1;
};

}  // namespace zarvo
