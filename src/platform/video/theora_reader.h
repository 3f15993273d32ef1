#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace platform {

// Decodes the Theora frames of an Ogg film, from the first to the last.
class TheoraReader final {
public:
    // Null when the file holds no Theora film.
    static std::unique_ptr<TheoraReader> Open(const std::filesystem::path& file);

    struct Stream;
    explicit TheoraReader(std::unique_ptr<Stream> opened);
    ~TheoraReader();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;
    int FrameCount() const;

    // Decodes up to the frame with that index. False when the picture is still the same.
    bool AdvanceTo(int frame);
    // Writes the current frame as Width() x Height() RGBA pixels, top row first.
    void CopyPixels(std::span<uint8_t> rgba) const;

private:
    std::unique_ptr<Stream> stream;
};

}  // namespace platform
