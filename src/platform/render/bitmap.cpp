#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// The longer side that a file's header claims, or 0 if it has none. It is read before decoding, because a few
// bytes can ask for gigabytes.
std::uint32_t ClaimedPngSide(std::string_view bytes) {
    if (bytes.size() <= 24 || bytes.substr(12, 4) != "IHDR") return 0;
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::uint32_t ClaimedJpegSide(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return 0;
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        // The decoder skips only these by their length. After any other it could find another frame than we
        // do.
        const bool isTable = marker == 0xc4 || marker == 0xdb || marker == 0xdd;
        const bool isNote = (marker & 0xf0) == 0xe0 || marker == 0xfe;
        if (!isTable && !isNote) return 0;
    }
    return 0;
}

// Each packed text of a PNG may unpack to megabytes, and each scan of a JPEG passes over the whole picture.
bool HasTooMany(std::string_view bytes, std::string_view mark) {
    constexpr int kMost = 32;
    int count = 0;
    for (size_t at = bytes.find(mark); at != bytes.npos; at = bytes.find(mark, at + 1)) ++count;
    return count > kMost;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
    const bool isPng = bytes.starts_with("\x89PNG");
    const std::uint32_t side = isPng ? ClaimedPngSide(bytes) : ClaimedJpegSide(bytes);
    if (side == 0 || side > static_cast<std::uint32_t>(maxSide)) return std::nullopt;
    if (HasTooMany(bytes, isPng ? "TXt" : "\xff\xda")) return std::nullopt;

    // Left to guess the format, the library might take the bytes for one whose size was not checked.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // A palette is the one thing that cannot be converted straight into the bitmap.
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Converted straight into the bitmap, so that a large picture is never held three times over.
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * kChannels) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file, int maxSide) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Decode(bytes.view(), maxSide);
}

std::string Bitmap::EncodePng() const {
    if (Empty()) return {};
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                           width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for pixels that do not compress at all, with a filter byte a row and the chunks' overhead.
    std::string bytes(pixels.size() + pixels.size() / 64 + height + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && (std::ofstream(file, std::ios::binary) << bytes).flush().good();
}

bool Bitmap::IsOpaque() const {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += kChannels) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

void Bitmap::Premultiply() {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += kChannels) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            const std::uint8_t *a = At(left, top), *b = At(right, top), *c = At(left, bottom),
                               *d = At(right, bottom);
            std::uint8_t* mean = half.At(x, y);
            for (int i = 0; i < kChannels; ++i) mean[i] = (a[i] + b[i] + c[i] + d[i] + 2) / 4;
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(At(0, row), kChannels, padded.At(0, y));
        std::copy_n(At(0, row), width * kChannels, padded.At(1, y));
        std::copy_n(At(width - 1, row), kChannels, padded.At(width + 1, y));
    }
    return padded;
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        std::copy_n(other.At(0, y), other.width * kChannels, At(left, top + y));
    }
}

}  // namespace platform
