#include "platform/net/inflater.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr int kWindowBits = 15;
constexpr int kGzipWindowBits = kWindowBits + 16;
constexpr size_t kChunkBytes = 16 * 1024;
// Deflate's wrapper is told by its first two bytes, whose number is a multiple of 31.
constexpr size_t kWrapperBytes = 2;
constexpr unsigned kWrapperCheck = 31;
constexpr unsigned kDeflateMethod = 8;

bool IsWrapped(std::string_view opening) {
    const auto first = static_cast<unsigned char>(opening[0]),
               second = static_cast<unsigned char>(opening[1]);
    return (first & 0x0fu) == kDeflateMethod && ((first << 8u) | second) % kWrapperCheck == 0;
}

}  // namespace

struct Inflater::Stream {
    ~Stream() { inflateEnd(&zlib); }

    // Gives out what `bytes` hold, as far as the stream goes on.
    Outcome Feed(std::string_view bytes, std::string& text, size_t maxBytes) {
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        zlib.avail_in = static_cast<uInt>(bytes.size());
        std::array<char, kChunkBytes> chunk;
        for (;;) {
            if (isAtEnd) {
                if (zlib.avail_in == 0) return Outcome::Going;
                // Gzip lets streams follow one another; after a deflate stream there is nothing.
                if (format != Format::Gzip || inflateReset(&zlib) != Z_OK) return Outcome::Broken;
                isAtEnd = false;
            }
            zlib.next_out = reinterpret_cast<Bytef*>(chunk.data());
            zlib.avail_out = static_cast<uInt>(chunk.size());
            const int status = inflate(&zlib, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return Outcome::Broken;

            const size_t produced = chunk.size() - zlib.avail_out;
            if (text.size() + produced > maxBytes) return Outcome::TooLarge;
            text.append(chunk.data(), produced);
            if (status == Z_STREAM_END) {
                isAtEnd = true;
            } else if (zlib.avail_out != 0) {
                // All of the input is taken, and all that it holds is given out.
                return Outcome::Going;
            }
        }
    }

    z_stream zlib{};
    Format format = Format::Gzip;
    bool isBroken = false;
    bool isAtEnd = false;
    // Deflate's first bytes, until they tell whether the stream has its wrapper, which some servers leave
    // out.
    std::string opening;
    bool isOpened = false;
};

Inflater::Inflater(Format format) : stream(std::make_unique<Stream>()) {
    stream->format = format;
    stream->isOpened = format == Format::Gzip;
    stream->isBroken =
        inflateInit2(&stream->zlib, format == Format::Gzip ? kGzipWindowBits : kWindowBits) != Z_OK;
}

Inflater::~Inflater() = default;

Inflater::Outcome Inflater::Add(std::string_view bytes, std::string& text, size_t maxBytes) {
    if (stream->isBroken) return Outcome::Broken;
    Outcome outcome = Outcome::Going;
    if (!stream->isOpened) {
        const size_t taken = std::min(kWrapperBytes - stream->opening.size(), bytes.size());
        stream->opening.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (stream->opening.size() < kWrapperBytes) return Outcome::Going;
        stream->isOpened = true;
        if (!IsWrapped(stream->opening) && inflateReset2(&stream->zlib, -kWindowBits) != Z_OK) {
            outcome = Outcome::Broken;
        } else {
            outcome = stream->Feed(stream->opening, text, maxBytes);
        }
    }
    if (outcome == Outcome::Going) outcome = stream->Feed(bytes, text, maxBytes);
    stream->isBroken = outcome != Outcome::Going;
    return outcome;
}

bool Inflater::IsWhole() const {
    return stream->isAtEnd && !stream->isBroken;
}

}  // namespace platform
