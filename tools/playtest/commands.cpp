/*
 * Carries out playtest scripts by mapping the first word of a line to a function that works the
 * player. Run takes the statements in order and hands them to RunLine, which checks them against
 * kCommands, starts the game if the command needs it, and calls the function. Commands with a
 * body, such as repeat or retry, call Run again for it, so blocks nest. An exception is wrapped
 * once, at the innermost line, in a PlacedFailure, whose isFromGame flag tells Retry and BreakOff
 * whether they may absorb it.
 */
#include "commands.h"

#include <iostream>
#include <map>
#include <set>

#include "careful_rider.h"
#include "conditions.h"
#include "leading.h"
#include "monkey.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/storage/settings.h"
#include "player.h"
#include "screen_reader.h"
#include "spoiler.h"
#include "way_home.h"

namespace playtest {
namespace {

constexpr double kLongestRideSeconds = 300;
using platform::Input;
using platform::Screen;
using platform::Vector2;
using Line = const Statement&;

constexpr double kUntilSeconds = 30;
constexpr double kTapPatienceSeconds = 5;
constexpr double kWhileSeconds = 600;
constexpr int kMostAttempts = 12;

// A failure that already names its line.
struct PlacedFailure : Failure {
    PlacedFailure(const std::string& message, bool isFromGame) : Failure(message), isFromGame(isFromGame) {}

    // Set for a std::exception that is not a Failure. Retry and BreakOff pass such errors on, so
    // that neither hides a fault of the game behind another attempt.
    bool isFromGame;  // the game threw, rather than doing something that the script did not expect
};

// Takes a closing `within SECONDS` off the words.
double TakeTimeLimit(Words& words, double fallback) {
    if (words.size() < 2 || words[words.size() - 2] != "within") return fallback;
    const double seconds = Number(words.back());
    words.resize(words.size() - 2);
    return seconds;
}

// Waits until the node can be touched and has come to rest, as a player would.
Vector2 Reach(Player& player, const std::string& node) {
    // The latest look, empty when the node could not be touched. Two successive looks less than 1
    // apart count as rest, so a first look is not enough. A node still moving when patience runs
    // out is used where it was last seen; the failure is for one that cannot be touched.
    std::optional<Vector2> last;
    const auto isAtRest = [&] {
        const auto before = std::exchange(last, TapPoint(node));
        return before && last && (*last - *before).Length() < 1;
    };
    player.WaitUntil(isAtRest, kTapPatienceSeconds);
    if (!last) throw Failure(WhyNotTappable(node));
    return *last;
}

void Until(Player& player, Line line) {
    Words condition = line.arguments;
    const double seconds = TakeTimeLimit(condition, kUntilSeconds);
    if (player.WaitUntil([&] { return Holds(player, condition); }, seconds)) return;
    throw Failure(platform::Format("not so after {} s; {}", seconds, DescribeSubject(condition)));
}

// Tests once and at once. Unlike Until it takes no time limit off, so a closing `within` would go
// to Holds with the other words.
void Expect(Player& player, Line line) {
    if (!Holds(player, line.arguments)) throw Failure("not so; " + DescribeSubject(line.arguments));
}

void While(Player& player, Line line) {
    Words condition = line.arguments;
    // TakeTimeLimit also trims the condition here, before the loop first tests it.
    const double end = player.Seconds() + TakeTimeLimit(condition, kWhileSeconds);
    while (Holds(player, condition)) {
        // Looked at between rounds, so a long body can run past the limit before this throws.
        if (player.Seconds() > end) throw Failure("still so when the time was up");
        Run(player, line.body);
        // Lets the game move on even when the body takes no time; otherwise the condition could
        // stay true without end.
        player.Step();
    }
}

void If(Player& player, Line line) {
    if (Holds(player, line.arguments)) Run(player, line.body);
}

void Repeat(Player& player, Line line) {
    // A count of 0 or less runs nothing, and a fraction rounds up: 2.5 lets rounds 0, 1 and 2
    // through.
    for (int round = 0; round < Number(line.arguments[0]); ++round) Run(player, line.body);
}

// Runs the body until it gets through once, starting over from its first line after a crash.
// Nothing but the finger is reset in between, so the body itself has to bring about the new run.
void Retry(Player& player, Line line) {
    for (int attempt = 1;; ++attempt) {
        try {
            return Run(player, line.body);
        } catch (const PlacedFailure& failure) {
            // Another attempt is made just when the script failed and the hero lies crashed; the
            // twelfth crash is passed on with its line.
            if (failure.isFromGame || !HasCrashed() || attempt == kMostAttempts) throw;
            player.Release();
        }
    }
}

void Store(Player&, Line line) {
    const std::string& key = line.arguments[0];
    const std::string value = Join(line.arguments, 1);
    // The spelling picks the type: `store k 5` sets an int, `store k 5.0` a float and `store-text
    // k 5` a string. Words after the key are joined into one value.
    if (line.command == "store-text" || !IsNumber(value)) {
        platform::Settings::SetString(key, value);
    } else if (value.find('.') != value.npos) {
        platform::Settings::SetFloat(key, static_cast<float>(Number(value)));
    } else {
        platform::Settings::SetInt(key, static_cast<int>(Number(value)));
    }
}

void TapIfShown(Player& player, Line line) {
    if (const auto point = TapPoint(Join(line.arguments))) player.Tap(*point);
}

// Scripts measure in canvas units, 720 to the screen's height.
Vector2 Offset(const std::string& x, const std::string& y) {
    // Both axes are scaled by the height: on a screen 1080 high the factor is 1.5, so 100 and -40
    // become 150 and -60.
    return Vector2{static_cast<float>(Number(x)), static_cast<float>(Number(y))} * (Screen::Size().y / 720);
}

void TapAt(Player& player, Line line) {
    player.Tap(Screen::Size() / 2 + Offset(line.arguments[0], line.arguments[1]));
}

void Drag(Player& player, Line line) {
    const Words& words = line.arguments;
    // The last three words are numbers and what precedes them names the node, which may run to
    // several words. Without a name the drag begins at the centre. The subtraction relies on the
    // table's minimum of three arguments, since size() is unsigned.
    const std::size_t dx = words.size() - 3;
    const Vector2 from = dx == 0 ? Screen::Size() / 2 : Reach(player, Join({words.begin(), words.end() - 3}));
    player.Drag(from, Offset(words[dx], words[dx + 1]), Number(words[dx + 2]));
}

void Swipe(Player& player, Line line) {
    static const std::map<std::string, Vector2> kDirections = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    const auto found = kDirections.find(line.arguments[0]);
    if (found == kDirections.end()) throw Failure("a swipe goes up, down, left or right");
    player.Swipe(found->second);
}

void StrikeKey(Player& player, Line line) {
    const auto key = platform::KeyNamed(line.arguments[0]);
    if (!key) throw Failure("there is no such key");
    Input::Send(platform::KeyInput{*key, true});
    // The press gets a step of its own before the release is sent, even when no holding time is
    // given.
    player.Step();
    if (line.arguments.size() > 1) player.Wait(Number(line.arguments[1]));
    Input::Send(platform::KeyInput{*key, false});
    // A key's finger is a step behind it.
    player.Step(3);
}

void Type(Player& player, Line line) {
    Input::Send(platform::TextInput{Join(line.arguments)});
    player.Step(2);
}

void Focus(Player& player, Line line) {
    // Checked before sending, because the comparison below would turn a misspelt word into a loss
    // of focus.
    if (line.arguments[0] != "on" && line.arguments[0] != "off") throw Failure("the focus goes on or off");
    Input::Send(platform::FocusInput{line.arguments[0] == "on"});
    player.Step();
}

void OneOf(Player& player, Line line) {
    if (line.body.empty()) throw Failure("there is nothing to choose from");
    // The picked statement runs as a script of one line, so it may be a block with a body of its
    // own.
    Run(player, {player.GetDice().Pick(line.body)});
}

void BreakOff(Player& player, Line line) {
    // The limit is a random share of the argument: with 20 and a share of 0.25, the body gets 5.
    player.DoForAtMost(player.GetDice().Share() * Number(line.arguments[0]), [&] {
        try {
            Run(player, line.body);
        } catch (const PlacedFailure& failure) {
            // On another seed a script may lose its way, which is as good a moment as any.
            if (failure.isFromGame) throw;
            player.Release();
        }
    });
}

void StoreAny(Player& player, Line line) {
    const Words& words = line.arguments;
    const double least = Number(words[1]);
    const double span = Number(words[2]) - least;
    // The spelling of the lower bound alone decides between float and int. For whole numbers the 1
    // added to the span brings in the upper bound: 1 and 3 give a span of 2 and a draw from
    // Below(3).
    if (words[1].find('.') != std::string::npos) {
        platform::Settings::SetFloat(words[0], static_cast<float>(least + span * player.GetDice().Share()));
    } else {
        platform::Settings::SetInt(words[0], static_cast<int>(least + player.GetDice().Below(span + 1)));
    }
}

void RideUntilCondition(Player& player, Line line) {
    const double giveUpAt = player.Seconds() + kLongestRideSeconds;
    RideUntil(player, [&] {
        // RideUntil calls this test in its loop, so throwing here is what ends a ride that keeps
        // going without meeting the condition.
        if (player.Seconds() > giveUpAt) throw Failure("it never came to that");
        return Holds(player, line.arguments);
    });
}

struct Command {
    // The functions index their arguments without checking, trusting RunLine to have compared the
    // count with this. Raise it when a function comes to need another word.
    std::size_t leastArguments;
    void (*run)(Player&, Line);
};

const std::map<std::string, Command> kCommands = {
    {"include", {1, [](Player& player, Line line) { Run(player, line.body); }}},
    {"repeat", {1, Repeat}},
    {"retry", {0, Retry}},
    {"while", {2, While}},
    {"if", {2, If}},
    {"one-of", {0, OneOf}},
    {"break-off", {1, BreakOff}},
    {"until", {2, Until}},
    {"expect", {2, Expect}},
    {"wait", {1, [](Player& player, Line line) { player.Wait(Number(line.arguments[0])); }}},
    {"tap", {1, [](Player& player, Line line) { player.Tap(Reach(player, Join(line.arguments))); }}},
    {"tap-if-shown", {1, TapIfShown}},
    {"tap-at", {2, TapAt}},
    {"press", {1, [](Player& player, Line line) { player.Press(Reach(player, Join(line.arguments))); }}},
    {"release", {0, [](Player& player, Line) { player.Release(); }}},
    {"swipe", {1, Swipe}},
    {"drag", {3, Drag}},
    {"key", {1, StrikeKey}},
    {"type", {1, Type}},
    {"focus", {1, Focus}},
    {"ride",
     {1, [](Player& player, Line line) { Ride(player, static_cast<float>(Number(line.arguments[0]))); }}},
    {"ride-until", {2, RideUntilCondition}},
    {"pull-up", {0, [](Player& player, Line) { PullUp(player); }}},
    {"stop-for", {1, [](Player& player, Line line) { StopFor(player, Join(line.arguments)); }}},
    {"lead", {2, [](Player& player, Line line) { Lead(player, line.arguments[0], line.arguments[1]); }}},
    {"try-ride",
     {1, [](Player& player, Line line) { TryRide(player, static_cast<float>(Number(line.arguments[0]))); }}},
    {"monkey", {1, [](Player& player, Line line) { Monkey(player, Number(line.arguments[0])); }}},
    {"go-home", {0, [](Player& player, Line) { GoHome(player); }}},
    {"spoil",
     {1, [](Player& player, Line line) { SpoilSettings(player, std::max(Number(line.arguments[0]), 1.0)); }}},
    {"store-any", {3, StoreAny}},
    {"store", {2, Store}},
    {"store-text", {2, Store}},
    {"start", {1, [](Player& player, Line line) { player.Restart(Join(line.arguments)); }}},
    {"restart", {0, [](Player& player, Line) { player.Restart(); }}},
    {"forget-log", {0, [](Player& player, Line) { player.ForgetLog(); }}},
    {"shot", {1, [](Player& player, Line line) { player.Shoot(Join(line.arguments)); }}},
    {"tree", {0, [](Player&, Line line) { PrintTree(std::cout, Join(line.arguments)); }}},
};

// Along with the store commands, these do not start the game by themselves, so settings can be
// written before it runs. The lines inside a block come through RunLine too and start it when they
// need to.
const std::set<std::string> kSetUpCommands = {"start", "include", "one-of", "break-off"};

void RunLine(Player& player, Line line) {
    const auto found = kCommands.find(line.command);
    if (found == kCommands.end()) throw Failure("unknown command");
    if (line.arguments.size() < found->second.leastArguments) throw Failure("too few arguments");
    const bool mayComeBeforeTheGame =
        line.command.starts_with("store") || kSetUpCommands.contains(line.command);
    // Comes after both checks, so a misspelt or incomplete line fails without starting the game.
    if (!mayComeBeforeTheGame) player.EnsureRunning();
    found->second.run(player, line);
}

}  // namespace

void Run(Player& player, const Script& script) {
    for (Line line : script) {
        try {
            RunLine(player, line);
        } catch (const PlacedFailure&) {
            throw;
        } catch (const std::exception& error) {
            throw PlacedFailure(platform::Format("{}: {} {}: {}", line.place, line.command,
                                                 Join(line.arguments), error.what()),
                                !dynamic_cast<const Failure*>(&error));
        }
    }
}

}  // namespace playtest
