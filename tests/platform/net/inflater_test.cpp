/*
 * Feeds packed streams to Inflater and checks that it tells whole, cut short and broken ones
 * apart. The size of the pieces must not matter, since a stream may be split anywhere between two
 * calls to Add. Add appends to the decoded text and says whether to go on; IsWhole is asked once
 * the bytes are used up or Add has stopped.
 */
#include "platform/net/inflater.h"

#include <gtest/gtest.h>

#include "support/compressed.h"

namespace platform {
namespace {

using compressed::kBare, compressed::kGzip, compressed::Pack;
constexpr int kWrapped = compressed::kZlib;

TEST(Inflater, TellsAWholeStreamFromOneCutShortOrSpoilt) {
    using Format = Inflater::Format;
    const std::string text = "done\n-1\n500\n---\n";
    // A stream that is neither whole nor broken was cut short. Gzip allows several streams in a
    // row, yet bytes that start no stream spoil it.
    const struct {
        const char* what;
        Format format;
        std::string bytes;
        bool isWhole;
        bool isBroken = false;
    } cases[] = {
        {"gzip", Format::Gzip, Pack(text, kGzip), true},
        {"two gzip streams", Format::Gzip, Pack("done\n", kGzip) + Pack("-1\n500\n---\n", kGzip), true},
        {"gzip after a flush", Format::Gzip, Pack(text, kGzip, false), false},
        {"gzip and more", Format::Gzip, Pack(text, kGzip) + "junk", false, true},
        {"deflate", Format::Deflate, Pack(text, kWrapped), true},
        {"bare deflate", Format::Deflate, Pack(text, kBare), true},
        {"deflate after a flush", Format::Deflate, Pack(text, kWrapped, false), false},
        {"bare deflate after a flush", Format::Deflate, Pack(text, kBare, false), false},
        {"deflate and more", Format::Deflate, Pack(text, kWrapped) + "junk", false, true},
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
            // A flush gives out all the text before the stream's end, so a cut stream still
            // decodes to the full 16 characters.
            if (!isBroken) {
                EXPECT_EQ(decoded, text) << what << ", " << piece;
            }
        }
    }
}

}  // namespace
}  // namespace platform
