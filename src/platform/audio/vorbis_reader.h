#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace platform {

// Decodes the Vorbis sound of an Ogg file, be it a sound or a film, to 16-bit samples.
class VorbisReader final {
public:
    // Null when the file holds no mono or stereo Vorbis sound.
    static std::unique_ptr<VorbisReader> Open(const std::string& file);
    explicit VorbisReader(std::unique_ptr<OggVorbis_File> opened);
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    double Seconds() const;

    void Seek(double seconds);
    // The next stretch, with its channels interleaved: shorter at the end of the sound, and empty after it.
    std::vector<int16_t> Read(double seconds);

private:
    std::unique_ptr<OggVorbis_File> vorbis;
};

}  // namespace platform
