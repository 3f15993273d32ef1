/*
 * Checks how typed Persian, Latin and mixed text is turned into the letter forms and the order in
 * which it is drawn. Tables of typed and shown strings pin down the exact results of each
 * function, with the expected strings written in the order of display. A last test feeds random
 * pieces, broken bytes included, to the same functions and checks only general rules: valid output
 * that never grows.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/core/unicode.h"
#include "text/display_order.h"
#include "text/persian_char.h"
#include "text/player_name.h"

namespace zarvo {
namespace {

struct Case {
    const char* what;
    std::string typed;
    std::string shown;
};

TEST(PersianChar, JoinsLettersAndReversesAllButNumbers) {
    // In "سلام" the lam and alef merge into one sign, so four letters become three code units,
    // with the last letter first.
    const Case cases[] = {
        {"nothing", "", ""},
        {"a lone letter", "ب", "\uFE8F"},
        {"initial, medial, final", "پیک", "\uFB8F\uFBFF\uFB58"},
        {"lam-alef alone", "لا", "\uFEFB"},
        {"lam-alef joined", "سلام", "\uFEE1\uFEFC\uFEB3"},
        {"waw does not join on", "توپ", "\uFB56\uFEEE\uFE97"},
        {"a vowel mark is looked through", "ب\u064Eب", "\uFE90\u064E\uFE91"},
        {"a tanween is not", "ب\u064Bب", "\uFE8F\u064B\uFE8F"},
        {"the half-space parts letters", "ب\u200Cب", "\uFE8F\u200C\uFE8F"},
        {"a tatweel joins on both sides, a hamza on neither", "بـبءب", "\uFE8F\uFE80\uFE90\u0640\uFE91"},
        {"a percentage", "ب 12.5%", "12.5% \uFE8F"},
        {"the comma splits a number", "1,000", "000,1"},
        {"Latin is only reversed", "abc", "cba"},
        {"paired marks still face their words", "«ب» (ت) [پ]", "[\uFB56] (\uFE95) «\uFE8F»"},
        {"the table's last row and odd rows", "\u06D2\u06D3\u066E\u0661", "\u0661\u065E\u06D3\uFBAE"},
    };
    for (const Case& c : cases) EXPECT_EQ(PersianChar::PersianDisplayText(c.typed), c.shown) << c.what;

    // The input here is already reversed: it is "سلام" from the table above, back to front, and
    // must give the same result.
    EXPECT_EQ(PersianChar::ReshapeReversed(u"مالس"), u"\uFEE1\uFEFC\uFEB3");
    // This variant keeps the order of its input and turns the Arabic comma into a Latin one.
    EXPECT_EQ(PersianChar::ReshapeWithLatinComma(u"ب،"), u"\uFE8F,");
}

TEST(ShapeForDisplay, KeepsWhatReadsLeftToRightInOrder) {
    const std::string be = "\uFE8F", te = "\uFE95";
    // Unlike PersianDisplayText, which splits "1,000" into "000,1", this function keeps "+1,290"
    // whole. Only the full stop after it moves to the other side.
    const Case cases[] = {
        {"placeholders swap sides", "{0} ب {1}", "{1} " + be + " {0}"},
        {"a fraction stays whole", "ب {0}/{1}", "{0}/{1} " + be},
        {"a form of address", "*brosis*! ب", be + " !*brosis*"},
        {"a form of address with no Persian round it reads from the right", "OK *brosis*!", "!*brosis* OK"},
        {"Persian and Arabic digits", "ب ۹۰ ٩٠", "٩٠ ۹۰ " + be},
        {"a signed number, then a full stop", "ب +1,290.", ".+1,290 " + be},
        {"Latin words", "ب Zarvo Games 2 ت", te + " Zarvo Games 2 " + be},
        {"brackets", "(ب) «ت»", "«" + te + "» (" + be + ")"},
        {"lines keep their order", "ب\nت!\nپ", be + "\n!" + te + "\n\uFB56"},
        {"no Persian at all", "Hello, world!", "Hello, world!"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShapeForDisplay(c.typed), c.shown) << c.what;
}

TEST(ShownName, KeepsLatinLettersAsTypedWhereverTheNameStarts) {
    // The last two cases mix scripts: the words swap places, but the letters of "Reza" and "Dr"
    // keep their order.
    const Case cases[] = {
        {"Latin", "Reza", "Reza"},
        {"a leading digit", "1Reza", "1Reza"},
        {"a leading blank", " Reza", " Reza"},
        {"Persian", "رضا", "\uFE8E\uFEBF\uFEAD"},
        {"Latin, then Persian", "Reza رضا", "\uFE8E\uFEBF\uFEAD Reza"},
        {"Persian after a Latin title", "Dr. علی", "\uFBFD\uFEE0\uFECB .Dr"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownName(c.typed), c.shown) << c.what;
}

// An English name is shown from the left, and messages address its player by a Persian form instead.
TEST(IsEnglishName, OnlyALatinFirstLetterMakesANameEnglish) {
    for (const char* name : {"Ali", "Zahra", "ali", "zahra"}) EXPECT_TRUE(IsEnglishName(name)) << name;
    // The characters @, [, ` and { are the direct neighbours of A, Z, a and z in ASCII, so they
    // catch a range check that is off by one.
    for (const char* name : {"", "@li", "[Zahra]", "`ali", "{zahra}", "1Reza", "رضا"})
        EXPECT_FALSE(IsEnglishName(name)) << name;
}

TEST(Shaping, TurnsFuzzedBytesIntoValidTextThatIsNoLonger) {
    // The last three pieces are not valid UTF-8: a lead byte with nothing after it, a byte that
    // never occurs, and an encoded surrogate.
    const std::vector<std::string> pieces = {"ل",  "ا", "ب", "\u064E", "\u064B", "{",
                                             "}",  "*", "a", "1",      "-",      " ",
                                             "\n", "%", "😀", "\xD8",   "\xFF",   "\xED\xA0\x80"};
    // Besides the pieces, any code unit of the Arabic block and of its presentation forms, and lone
    // surrogates.
    const std::pair<char16_t, char16_t> ranges[] = {{0x0600, 0x06FF}, {0xFB50, 0xFEFF}, {0xD800, 0xDFFF}};
    // The fixed seed makes each run of the program draw the same texts, so a failure can be
    // repeated.
    static std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        std::string typed;
        std::u16string units;
        // Draws 0 to 11 pieces, so empty text is covered as well.
        for (int count = random() % 12; count > 0; --count) {
            if (random() % 3 == 0) {
                const auto [first, last] = ranges[random() % std::size(ranges)];
                // The + 1 makes the last unit reachable: 0x0600 to 0x06FF spans 256 values, and
                // the remainder runs from 0 to 255.
                const auto unit = static_cast<char16_t>(first + random() % (last - first + 1));
                units += unit;
                typed += platform::ToUtf8(std::u16string(1, unit));
            } else {
                const std::string& piece = pieces[random() % pieces.size()];
                typed += piece;
                units += platform::ToUtf16(piece);
            }
        }
        for (const std::string& shown :
             {ShapeForDisplay(typed), PersianChar::PersianDisplayText(typed), ShownName(typed)}) {
            // Malformed text would not come back unchanged from the trip through UTF-16.
            ASSERT_EQ(platform::ToUtf8(platform::ToUtf16(shown)), shown);
            ASSERT_LE(platform::Utf16Length(shown), platform::Utf16Length(typed));
        }
        for (const std::u16string& shaped : {PersianChar::Reshape(units), PersianChar::ReshapeReversed(units),
                                             PersianChar::ReshapeWithLatinComma(units)}) {
            // Only the length is checked here, as the units may hold lone surrogates that are not
            // valid text to begin with.
            ASSERT_LE(shaped.size(), units.size());
        }
    }
}

}  // namespace
}  // namespace zarvo
