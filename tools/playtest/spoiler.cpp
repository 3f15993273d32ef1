/*
 * Overwrites stored settings with extreme values to see how the game copes. SpoilSettings goes
 * through the keys the player has seen read and lets the dice choose which to hit, and Spoil picks
 * a value from the table for the chosen type and stores it. The draws come from the player's own
 * dice, so adding or reordering one shifts those that follow.
 */
#include "spoiler.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/storage/settings.h"
#include "player.h"

namespace playtest {
namespace {

using platform::Settings;
using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

// Negating the lowest int overflows, and so does adding 2 to the last but one.
constexpr int kInts[] = {Ints::min(), -1000,           -2,         -1, 0, 1, 2, 5, 7, 31, 32,
                         1000,        Ints::max() - 1, Ints::max()};
// 2147483520 is the largest float that still fits a 32-bit int, and 3e9 is past it. NaN is unequal
// even to itself.
constexpr float kFloats[] = {-Floats::infinity(),
                             Floats::lowest(),
                             -1,
                             Floats::denorm_min(),
                             0.9999f,
                             7.5f,
                             1000,
                             2147483520.0f,
                             3e9f,
                             Floats::max(),
                             Floats::infinity(),
                             Floats::quiet_NaN()};
// The text with a zero byte needs its length of 3 spelled out, or the string would stop after the
// a.
const std::string kTexts[] = {"",
                              " ",
                              ";",
                              ";;a;;",
                              ",",
                              "{}{0}{",
                              "*brosis*",
                              "-1",
                              "\xD8\xFF",
                              "😀\n",
                              std::string("a\0b", 3),
                              std::string(5000, 'x')};

void Spoil(const std::string& key, Settings::Type type, Dice& dice) {
    const auto store = [&key](auto set, const auto& value) {
        // The value becomes text first, so .20 cuts its characters: the text of 5000 is logged as
        // 20.
        platform::Log("Spoiled {}: {:.20}", key, platform::Format("{}", value));
        set(key, value);
    };
    switch (type) {
        case Settings::Type::Int: return store(Settings::SetInt, dice.Pick(kInts));
        case Settings::Type::Float: return store(Settings::SetFloat, dice.Pick(kFloats));
        case Settings::Type::String: return store(Settings::SetString, dice.Pick(kTexts));
    }
}

}  // namespace

void SpoilSettings(Player& player, std::size_t oneIn) {
    constexpr Settings::Type kTypes[] = {Settings::Type::Int, Settings::Type::Float, Settings::Type::String};
    Dice& dice = player.GetDice();
    for (const auto& [key, type] : player.KeysRead()) {
        // The redraw can land on the key's own type, so fewer than one in 8 end up with a foreign
        // one.
        if (dice.OneIn(oneIn)) Spoil(key, dice.OneIn(8) ? dice.Pick(kTypes) : type, dice);
    }
}

}  // namespace playtest
