#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform {

// A film, written in content as its name: `intro` is content/video/intro.ogv. Empty unless set.
class VideoClip final {
public:
    // Empty when there is no such film, or when it is damaged.
    static VideoClip Find(std::string_view name);
    // An empty name gives an empty clip; an unknown or damaged film stops the load.
    static VideoClip FromContent(const Value& name);

    explicit operator bool() const { return frameCount > 0; }
    bool operator==(const VideoClip& other) const { return file == other.file; }

    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    // In seconds.
    float Length() const { return static_cast<float>(frameCount / framesPerSecond); }
    int FrameCount() const { return frameCount; }
    double FramesPerSecond() const { return framesPerSecond; }
    // Empty for a silent film.
    const AudioClip& Sound() const { return sound; }

private:
    std::string name;
    std::string file;
    int frameCount = 0;
    double framesPerSecond = 1;
    AudioClip sound;
};

}  // namespace platform
