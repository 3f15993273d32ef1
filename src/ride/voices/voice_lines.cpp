/*
 * Builds a set of clips from written content and draws from it, either freely or with the last
 * draw remembered so that it is not repeated.
 */
#include "ride/voices/voice_lines.h"

#include "platform/audio/audio_clip.h"
#include "platform/content/value.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace zarvo {

using namespace platform;

VoiceLines VoiceLines::FromContent(const Value& written) {
    VoiceLines lines;
    // Anything but text is read as a list of clips. Empty text passes both branches and gives an
    // empty set without an error.
    if (!written.IsText()) {
        for (const Value& name : written.Items()) lines.clips.push_back(AudioClip::FromContent(name));
    } else if (!written.Text().empty()) {
        // Numbering starts at 1 and stops at the first gap: with crash_1, crash_2 and crash_4
        // present, two clips are taken.
        while (const AudioClip clip =
                   AudioClip::Find(Format("{}_{}", written.Text(), lines.clips.size() + 1)))
            lines.clips.push_back(clip);
        if (lines.IsEmpty()) written.Fail(Format("there is no sound {}_1", written.Text()));
    }
    return lines;
}

AudioClip VoiceLines::Any() const {
    return IsEmpty() ? AudioClip() : Random::Pick(clips);
}

AudioClip VoiceLines::Next() {
    lastIndex = Random::IndexOtherThan(clips.size(), lastIndex);
    return IsEmpty() ? AudioClip() : clips[lastIndex];
}

}  // namespace zarvo
