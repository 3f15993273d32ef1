/*
 * Answers the questions that a script asks of the running game. Holds looks up the first word in a
 * table and hands the others to a small function, which reads the screen, the settings, the log or
 * the rider. DescribeSubject reads such sources again to tell what is there. Shown texts are
 * compared only after their numbers have been brought to one form and marked off.
 */
#include "conditions.h"

#include <map>

#include "careful_rider.h"
#include "platform/content/display_text.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/core/unicode.h"
#include "platform/core/world.h"
#include "platform/storage/settings.h"
#include "player.h"
#include "ride/hud/hud.h"
#include "ride/runs/gameplay.h"
#include "screen_reader.h"
#include "storyrun/delivery/rider/story_hero_controller.h"

namespace playtest {
namespace {

using platform::Settings;

// Whatever its type; empty when nothing is stored.
std::string StoredText(const std::string& key) {
    // Asked with two different fallbacks, an integer that is not there answers 0 and then 1, so
    // equal answers mean a stored one. Floats are found in the same way.
    if (Settings::GetInt(key, 0) == Settings::GetInt(key, 1)) return std::to_string(Settings::GetInt(key));
    if (Settings::GetFloat(key, 0) == Settings::GetFloat(key, 1)) {
        return platform::Format("{}", Settings::GetFloat(key));
    }
    return Settings::GetString(key);
}

template <class T>
bool Compare(const T& left, const std::string& op, const T& right) {
    if (op == "==" || op == "=") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    if (op == ">=") return left >= right;
    throw Failure("unknown comparison '" + op + "'");
}

bool IsStored(const Player&, const Words& words) {
    if (words.size() == 1) return Settings::HasKey(words[0]);
    const std::string stored = StoredText(words[0]);
    const std::string wanted = Join(words, 2);
    // A missing value counts as 0 against a number, so "stored Coins < 5" holds before any are
    // stored. If either side is not a number, both are compared as text, where "10" comes before
    // "9".
    if (IsNumber(wanted) && (stored.empty() || IsNumber(stored))) {
        return Compare(stored.empty() ? 0 : Number(stored), words[1], Number(wanted));
    }
    return Compare(stored, words[1], wanted);
}

// Marks that no text holds, around each number.
constexpr char16_t kNumberStarts = u'\uE000';
constexpr char16_t kNumberEnds = u'\uE001';

// The digit's value, or -1.
int DigitValue(char16_t c) {
    for (const char16_t zero : {u'0', u'۰', u'٠'}) {
        if (c >= zero && c <= zero + 9) return c - zero;
    }
    return -1;
}

bool IsDigitAt(std::u16string_view text, std::size_t at) {
    return at < text.size() && DigitValue(text[at]) >= 0;
}

// Each number in Latin digits, without its thousands separators and with '.' for its decimal point, between
// marks.
std::u16string MarkNumbers(std::string_view text) {
    constexpr std::u16string_view kThousands = u",٬";
    constexpr std::u16string_view kDecimalPoints = u"./٫";
    const std::u16string wide = platform::ToUtf16(text);
    std::u16string marked;
    for (std::size_t at = 0; at < wide.size();) {
        if (!IsDigitAt(wide, at)) {
            marked += wide[at++];
            continue;
        }
        marked += kNumberStarts;
        for (; IsDigitAt(wide, at); ++at) {
            marked += static_cast<char16_t>(u'0' + DigitValue(wide[at]));
            // A separator belongs to a number only with a digit on both sides, so the full stop of
            // "600." stays outside. "2,480" becomes 2480, and "900/5" becomes 900.5.
            if (!IsDigitAt(wide, at + 2)) continue;
            if (kThousands.find(wide[at + 1]) != kThousands.npos) ++at;
            if (kDecimalPoints.find(wide[at + 1]) != kDecimalPoints.npos) marked += u'.', ++at;
        }
        marked += kNumberEnds;
    }
    return marked;
}

// The node may show the text as typed or as shaped for display, so either will do.
bool ShowsText(const Player&, const Words& words) {
    const std::string typed = Join(words, 1);
    const auto shaped = platform::DisplayText::FromContent(platform::Value().WithText(typed));
    const std::string shown = TextsUnder(words[0]);
    return !FindShown(words[0]).empty() && (ShowsWithin(shown, typed) || ShowsWithin(shown, shaped.Shaped()));
}

bool HasRidden(const Player&, const Words& metres) {
    return zarvo::HUD::Instance && zarvo::HUD::Instance->DistanceCovered() >= Number(metres[0]);
}

bool IsRider(const Player&, const Words& state) {
    if (state[0] == "crashed") return HasCrashed();
    if (state[0] != "carrying") throw Failure("a rider is crashed or carrying");
    // The cast gives null for no hero as well as for another kind of hero, and then nothing is
    // carried.
    const auto* courier = dynamic_cast<const zarvo::StoryHeroController*>(zarvo::Gameplay::CurrentHero());
    return courier && (courier->CurrentHitchhiker() || courier->PackagesCount() > 0);
}

using Condition = bool (*)(const Player&, const Words&);

// Each function gets the words after the name, at least one. Those that join them all accept names
// with spaces, while "text" and "stored" take just the first word as the node or key.
const std::map<std::string, Condition> kConditions = {
    {"scene", [](const Player&, const Words& name) { return platform::SceneLoader::IsLoaded(Join(name)); }},
    {"shown", [](const Player&, const Words& node) { return !FindShown(Join(node)).empty(); }},
    {"hidden", [](const Player&, const Words& node) { return FindShown(Join(node)).empty(); }},
    {"tappable", [](const Player&, const Words& node) { return TapPoint(Join(node)).has_value(); }},
    {"log", [](const Player& player, const Words& text) { return player.HasLogged(Join(text)); }},
    {"not", [](const Player& player, const Words& condition) { return !Holds(player, condition); }},
    {"ridden", HasRidden},
    {"rider", IsRider},
    {"stored", IsStored},
    {"text", ShowsText},
};

}  // namespace

// A number is searched for together with its marks. That keeps "0" out of "600", where a 6 stands
// next to the opening mark.
bool ShowsWithin(std::string_view shown, std::string_view wanted) {
    return MarkNumbers(shown).find(MarkNumbers(wanted)) != std::u16string::npos;
}

bool Holds(const Player& player, const Words& condition) {
    // A name with nothing after it is no condition, so "not shown" fails too, once the inner call
    // gets its single word.
    const auto found = condition.size() < 2 ? kConditions.end() : kConditions.find(condition[0]);
    if (found == kConditions.end()) throw Failure("'" + Join(condition) + "' is not a condition");
    return found->second(player, {condition.begin() + 1, condition.end()});
}

// Reads the second word unchecked, so it needs a condition that Holds has accepted.
std::string DescribeSubject(const Words& condition) {
    if (condition[0] == "not") return DescribeSubject({condition.begin() + 1, condition.end()});
    if (condition[0] == "stored") return "it is '" + StoredText(condition[1]) + "'";
    if (condition[0] == "text") return "it shows '" + TextsUnder(condition[1]) + "'";
    if (condition[0] == "tappable") return WhyNotTappable(Join(condition, 1));
    return "the scene is " + platform::World::Current().MainScene().Name();
}

}  // namespace playtest
