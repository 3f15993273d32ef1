/*
 * Wraps libvorbisfile as a source of 16-bit samples. `Open` hands out a reader positioned at the
 * start, and each `Read` goes on from where the last one or a `Seek` left off, so one reader
 * serves one listener.
 */
#include "platform/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cmath>

namespace platform {

std::unique_ptr<VorbisReader> VorbisReader::Open(const std::string& file) {
    auto vorbis = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), vorbis.get()) != 0) return nullptr;
    // Opening alone can leave a short film's sound positioned at its end.
    ov_pcm_seek(vorbis.get(), 0);
    auto reader = std::make_unique<VorbisReader>(std::move(vorbis));
    return reader->Channels() <= 2 ? std::move(reader) : nullptr;
}

VorbisReader::VorbisReader(std::unique_ptr<OggVorbis_File> opened) : vorbis(std::move(opened)) {}

VorbisReader::~VorbisReader() {
    // Closes the file that `ov_fopen` opened, and has to run before the member frees the struct.
    ov_clear(vorbis.get());
}

int VorbisReader::Channels() const {
    return ov_info(vorbis.get(), 0)->channels;
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(ov_info(vorbis.get(), 0)->rate);
}

double VorbisReader::Seconds() const {
    return ov_time_total(vorbis.get(), -1);
}

void VorbisReader::Seek(double seconds) {
    ov_time_seek(vorbis.get(), seconds);
}

std::vector<int16_t> VorbisReader::Read(double seconds) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSampleBytes = sizeof(int16_t);
    constexpr int kSigned = 1;

    // Rounds up to whole frames before multiplying, so channels stay paired: 0.25 seconds of
    // stereo at 44100 Hz is 11025 frames, or 22050 samples.
    std::vector<int16_t> samples(static_cast<size_t>(std::ceil(seconds * SampleRate()) * Channels()));
    size_t filled = 0;
    // `ov_read` may deliver far less than it is asked for, so it is called until the stretch is
    // full.
    while (filled < samples.size()) {
        const long bytes = ov_read(vorbis.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * kSampleBytes, kBigEndian,
                                   kSampleBytes, kSigned, nullptr);
        // A hole is a gap in the data; decoding can go on after it. Zero is the end, and other
        // negative results end the stretch with what was decoded so far.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        filled += static_cast<size_t>(bytes / kSampleBytes);
    }
    samples.resize(filled);
    return samples;
}

}  // namespace platform
