/*
 * Builds a clip by opening its film once to read the frame count and rate; the reader is then
 * dropped, and playback opens the file anew.
 */
#include "platform/video/video_clip.h"

#include "platform/audio/vorbis_reader.h"
#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/video/theora_reader.h"

namespace platform {

VideoClip VideoClip::Find(std::string_view name) {
    const std::string file = Format("{}/video/{}.ogv", Content::Folder(), name);
    const auto film = TheoraReader::Open(file);
    // A reader is returned only for a film with at least one frame, so a clip filled in below
    // tests as true.
    if (!film) return {};

    VideoClip clip;
    clip.name = name;
    clip.file = file;
    clip.frameCount = film->FrameCount();
    clip.framesPerSecond = film->FramesPerSecond();
    // The sound lives in the same file as the picture, and stays empty when no Vorbis stream
    // opens.
    if (VorbisReader::Open(file)) clip.sound = AudioClip::FromFile(clip.name, file);
    return clip;
}

VideoClip VideoClip::FromContent(const Value& name) {
    if (name.Text().empty()) return {};
    VideoClip clip = Find(name.Text());
    if (!clip) name.Fail(Format("unknown or damaged film '{}'", name.Text()));
    return clip;
}

}  // namespace platform
