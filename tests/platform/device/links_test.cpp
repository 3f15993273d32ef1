/*
 * Checks which links OpenUrl takes, by its result and by the last line of the log.
 */
#include "platform/device/links.h"

#include "support/world_test.h"

namespace platform {
namespace {

using LinksTest = WorldTest;

TEST_F(LinksTest, OnlyWebMailAndStoreLinksOpen) {
    for (const char* link : {"HTTPS://example.com/a?b=1", "bazaar://details?id=com.example"}) {
        EXPECT_TRUE(OpenUrl(link)) << link;
    }
    for (const char* link :
         {"", "file:///etc/passwd", "/bin/sh", "--help", " https://example.com", "javascript:1"}) {
        EXPECT_FALSE(OpenUrl(link)) << link;
    }
    // The quotes, the space, the Arabic letter's two bytes and the newline come out
    // percent-encoded.
    EXPECT_TRUE(OpenUrl("mailto:help@example.com?subject=\"a س\"\n"));
    EXPECT_EQ(log.back(), "Opening mailto:help@example.com?subject=%22a%20%D8%B3%22%0A");
}

}  // namespace
}  // namespace platform
