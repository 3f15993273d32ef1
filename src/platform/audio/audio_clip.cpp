/*
 * Ties a sound's name to its file through a record that all copies of a clip share. Lookups by
 * name are remembered, so asking twice gives clips that compare equal, and a file is not opened
 * until its length is wanted.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <map>
#include <optional>

#include "platform/audio/vorbis_reader.h"
#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/core/per_game.h"

namespace platform {

struct AudioClip::Info {
    std::string name;
    std::string file;
    // Unset until Length is first called; every copy of the clip then sees the result.
    std::optional<float> length;
};

AudioClip AudioClip::Find(std::string_view name) {
    struct Known : std::map<std::string, AudioClip, std::less<>> {};
    Known& known = PerGame<Known>();
    if (const auto found = known.find(name); found != known.end()) return found->second;

    std::string file = Format("{}/audio/{}.ogg", Content::Folder(), name);
    // A miss is not remembered, so a later call looks on the disk again.
    if (!std::filesystem::is_regular_file(file)) return {};
    return known[std::string(name)] = FromFile(std::string(name), std::move(file));
}

AudioClip AudioClip::FromContent(const Value& name) {
    if (name.Text().empty()) return {};
    AudioClip clip = Find(name.Text());
    if (!clip) name.Fail(Format("unknown sound '{}'", name.Text()));
    return clip;
}

AudioClip AudioClip::FromFile(std::string name, std::string file) {
    AudioClip clip;
    clip.info = std::make_shared<Info>(Info{std::move(name), std::move(file), std::nullopt});
    return clip;
}

float AudioClip::Length() const {
    if (!info) return 0;
    if (!info->length) {
        const auto reader = VorbisReader::Open(info->file);
        if (!reader) Log("The sound {} is damaged", info->name);
        // A damaged file is stored as 0, so it is opened and logged once rather than at each call.
        info->length = reader ? static_cast<float>(reader->Seconds()) : 0;
    }
    return *info->length;
}

std::string AudioClip::Name() const {
    return info ? info->name : "";
}

std::string AudioClip::File() const {
    return info ? info->file : "";
}

}  // namespace platform
