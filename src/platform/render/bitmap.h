#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Pixels in memory: four bytes each (red, green, blue, alpha), in rows from the top.
struct Bitmap {
    static constexpr int kChannels = 4;
    static constexpr int kMaxDownloadSide = 2048;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}

    // A PNG or JPEG from outside. Empty when it is damaged, or claims a side longer than maxSide.
    static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide = kMaxDownloadSide);
    static std::optional<Bitmap> Load(const std::filesystem::path& file, int maxSide = 16384);

    std::string EncodePng() const;
    bool SavePng(const std::filesystem::path& file) const;

    bool Empty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }
    bool IsOpaque() const;

    // Multiplies colour by alpha, so that filtering does not mix in the colour of clear pixels.
    void Premultiply();
    Bitmap Halved() const;
    // With the outermost pixels repeated once on every side.
    Bitmap Padded() const;
    // Copies a bitmap that fits wholly inside this one.
    void Paste(const Bitmap& other, int left, int top);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kChannels; }
};

}  // namespace platform
