/*
 * Checks with a table of cases that ShowsWithin finds a wanted text in a shown one, but not as a
 * mere part of a longer number, in Persian and Latin digits alike.
 */
#include "playtest/conditions.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

// A number that a script asks for is the whole number on screen, however its digits are written.
TEST(ShownText, FindsANumberOnlyWhole) {
    struct Case {
        const char* shown;
        const char* wanted;
        bool found;
    };
    // Grouping commas may be left out, so 2480 is found in ۲,۴۸۰ though 480 is not; a slash is a
    // decimal point, so ۹۰۰/۰ is 900.0 and neither 900 nor 0.
    const Case cases[] = {
        {"600 متر", "600", true},
        {"۶۰۰ متر", "600", true},
        {"600 متر", "۶۰۰", true},
        {"600 متر", "0", false},
        {"۶۰۰ متر", "0", false},
        {"60 متر", "600", false},
        {"600", "60", false},
        {"0 متر", "0 متر", true},
        {"10 متر", "0 متر", false},
        {"۲,۴۸۰", "2,480", true},
        {"۲,۴۸۰", "2480", true},
        {"2480", "۲,۴۸۰", true},
        {"۲,۴۸۰", "480", false},
        {"۲,۴۸۰", "2", false},
        {"-1,200", "-1,200", true},
        {"+20", "20", true},
        {"+200", "20", false},
        {"کیلومتر ۹۰۰/۰", "900.0", true},
        {"کیلومتر ۹۰۰/۰", "900", false},
        {"کیلومتر ۹۰۰/۰", "0", false},
        {"2/5", "۲/۵", true},
        {"2':05\"", "05", true},
        {"Sara 12", "Sara 12", true},
        {"Sara 123", "Sara 12", false},
        {"سکه دربیار", "سکه", true},
        {"100%", "100%", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        // The message names both strings, since a failure in any case points to this same line.
        EXPECT_EQ(ShowsWithin(c.shown, c.wanted), c.found) << "'" << c.wanted << "' in '" << c.shown << "'";
    }
}

}  // namespace
}  // namespace playtest
