#pragma once

#include <zlib.h>

#include <string>

// Packs a text as a server would send it: in a gzip stream, a zlib one or bare deflate, by zlib's window
// bits. Unfinished, it stops after a flush, with no end block and no checksum.
namespace compressed {

inline constexpr int kZlib = 15, kGzip = kZlib + 16, kBare = -kZlib;

inline std::string Pack(const std::string& text, int windowBits, bool isFinished = true) {
    constexpr int kMemoryLevel = 8;
    // What a flush adds beyond the bound of a finished stream.
    constexpr size_t kFlushBytes = 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()) + kFlushBytes, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, isFinished ? Z_FINISH : Z_SYNC_FLUSH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace compressed
