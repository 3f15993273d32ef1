#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Value;

// A sound, written in content as its name: `sfx/coin` is content/audio/sfx/coin.ogg. Empty unless set, and
// cheap to copy.
class AudioClip final {
public:
    AudioClip() = default;

    // Empty when there is no such sound.
    static AudioClip Find(std::string_view name);
    // An empty name gives an empty clip; an unknown one stops the load.
    static AudioClip FromContent(const Value& name);
    // The sound of any Ogg file, such as a film's.
    static AudioClip FromFile(std::string name, std::string file);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // In seconds; 0 for an empty or damaged clip.
    float Length() const;
    std::string Name() const;
    std::string File() const;

private:
    struct Info;

    std::shared_ptr<Info> info;
};

}  // namespace platform
