#include "platform/net/inflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace platform {
namespace {

constexpr int kGzip = 15 + 16, kWrapped = 15, kBare = -15;

std::string Compress(const std::string& text, int windowBits, bool isFinished = true) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, isFinished ? Z_FINISH : Z_SYNC_FLUSH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST(Inflater, TellsAWholeStreamFromOneCutShortOrSpoilt) {
    using Format = Inflater::Format;
    const std::string text = "done\n-1\n500\n---\n";
    const struct {
        const char* what;
        Format format;
        std::string bytes;
        bool isWhole;
        bool isBroken = false;
    } cases[] = {
        {"gzip", Format::Gzip, Compress(text, kGzip), true},
        {"two gzip streams", Format::Gzip, Compress("done\n", kGzip) + Compress("-1\n500\n---\n", kGzip),
         true},
        {"gzip after a flush", Format::Gzip, Compress(text, kGzip, false), false},
        {"gzip and more", Format::Gzip, Compress(text, kGzip) + "junk", false, true},
        {"deflate", Format::Deflate, Compress(text, kWrapped), true},
        {"bare deflate", Format::Deflate, Compress(text, kBare), true},
        {"deflate after a flush", Format::Deflate, Compress(text, kWrapped, false), false},
        {"bare deflate after a flush", Format::Deflate, Compress(text, kBare, false), false},
        {"deflate and more", Format::Deflate, Compress(text, kWrapped) + "junk", false, true},
        {"no stream", Format::Gzip, text, false, true},
    };
    for (const auto& [what, format, bytes, isWhole, isBroken] : cases) {
        // All at once, and a byte at a time.
        for (const size_t piece : {bytes.size(), size_t{1}}) {
            Inflater inflater(format);
            std::string decoded;
            Inflater::Outcome outcome = Inflater::Outcome::Going;
            for (size_t at = 0; at < bytes.size() && outcome == Inflater::Outcome::Going; at += piece) {
                outcome = inflater.Add(std::string_view(bytes).substr(at, piece), decoded, 1000);
            }
            EXPECT_EQ(outcome == Inflater::Outcome::Broken, isBroken) << what << ", " << piece;
            EXPECT_EQ(inflater.IsWhole(), isWhole) << what << ", " << piece;
            if (!isBroken) {
                EXPECT_EQ(decoded, text) << what << ", " << piece;
            }
        }
    }
}

}  // namespace
}  // namespace platform
