/*
 * Pins down small helpers by their exact results: how numbers, times and distances are written,
 * how pixels round, how far flags go, and in which order a pool gives out its items. Formats and
 * the pool need a scene, which Open builds from text; the rest are plain calls.
 */
#include "shell/helpers/bitwise_flag.h"
#include "shell/helpers/formats.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/pool.h"
#include "support/world_test.h"

namespace zarvo {
namespace {

using namespace MathHelper;
using Helpers = WorldTest;
using FishPool = Pool<Fish>;

REGISTER_COMPONENT(Fish);
REGISTER_COMPONENT(FishPool);

TEST_F(Helpers, NumbersAndTimesAreWrittenAsTheGameShowsThem) {
    Open(
        "[{name: F, Formats: {hour: h, minute: m, second: s, and: '&', meterString: m, kilometerString: "
        "km}}]");
    const Formats& formats = *Formats::Instance;
    // INT_MIN has no positive counterpart in int, so its sign can't simply be dropped. 3725 is 1
    // hour, 2 minutes and 5 seconds; 3605 leaves out its zero minutes. Wrapped lines stand last
    // first within their paragraph, and the 11 letters of "unbreakable" stay whole at a width of
    // 9.
    const std::pair<std::string, std::string> cases[] = {
        {GetStringWithComma(999), "999"},
        {GetStringWithComma(-100000), "-100,000"},
        {GetStringWithComma(INT_MIN), "-2,147,483,648"},
        {GetTimeString(3600), "60':0\""},
        {GetTimeString(3725), "1:2':5\""},
        {formats.GetTimeString(0.9f), ""},
        {formats.GetTimeString(3605), "s 5 & h 1"},
        {formats.GetDistanceString(523.46f), "m 523/5"},
        {formats.GetDistanceString(1000), "m 1000/0"},
        {formats.GetDistanceString(1789), "km 1/8"},
        {formats.GetDistanceString(2012), "km 2/0"},
        {ConvertUnicodeNameToAsciiName("abc😀"), "TUVDW"},
        {BreakIntoLines("one two three\n\nshort\nunbreakable", 9), "three\none two\nshort\nunbreakable\n"},
        {BreakIntoLines("one two", 7), "one two\n"},  // a line that just fits stays whole
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(Helpers, PixelsRoundHalvesToEvenAndFlagsStopAtThirty) {
    // Both values are exact in binary and so true halves: 12.5 hundredths go to 12, 37.5 to 38.
    EXPECT_FLOAT_EQ(RoundToNearestPixel(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(RoundToNearestPixel(0.375f), 0.38f);
    BitwiseFlag flags;
    flags.Set(30, true);
    EXPECT_EQ(flags.ToInt(), 1 << 30);
    EXPECT_THROW(flags.Set(31, true), std::out_of_range);
}

TEST_F(Helpers, APoolHandsOutItsFreeItemsInTurn) {
    platform::Content::Provide("templates", "fish", "Fish: {}");
    Open("[{name: Pool, FishPool: {template: fish, count: 3}}]");
    std::vector<std::string> names;
    // A fish counts as taken once activated; without that the loop would go on finding free ones.
    while (Fish* fish = At<FishPool>("Pool").GetFreeItem()) {
        fish->Activate();
        names.push_back(fish->GetNode().Name());
    }
    EXPECT_THAT(names, testing::ElementsAre("Item1", "Item2", "Item0"));
}

}  // namespace
}  // namespace zarvo
