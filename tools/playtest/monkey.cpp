/*
 * Draws random tricks by weight and turns most of them into input events for later steps. The
 * events wait in one queue, ordered by step, and go out as Pass advances the game, so that tricks
 * overlap. After each trick the picture is collected and the time scale checked. All chance comes
 * from the player's dice, and LetGo empties the queue at the end.
 */
#include "monkey.h"

#include <iostream>
#include <map>

#include "careful_rider.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "player.h"
#include "screen_reader.h"
#include "script.h"

namespace playtest {
namespace {

using namespace platform;
using Phase = TouchInput::Phase;

// Enter stands twice, so it is picked twice as often as any other key here.
constexpr Key kKeys[] = {Key::Left,  Key::Right,  Key::Up,        Key::Down, Key::Space,    Key::Enter,
                         Key::Enter, Key::Escape, Key::Backspace, Key::Tab,  Key::LeftShift};
constexpr const char* kTexts[] = {"a",   "abc",      "سارا", "لا", " ",    ";",
                                  "{0}", "*brosis*", "7",    "😀",  "\xD8", "\n"};
// The greatest pause between two tricks: a frenzy, a hurry, and time for things to happen.
constexpr std::size_t kPaceSteps[] = {3, 20, 20, 90};
constexpr std::size_t kLongestHoldSteps = 360;
constexpr std::size_t kLongestGapSteps = 30;
constexpr int kLongestClockLapse = 2;  // in tricks
constexpr int kMostLooks = 100;
constexpr std::size_t kStepsPerLook = 3;
constexpr float kLongestRideSeconds = 20;

bool IsSteering() {
    return TapPoint("Controls/TouchPad").has_value();
}

// These are nearly always there, and would keep it from ever getting on with anything.
bool IsDistraction(const TapTarget& target) {
    return target.path.ends_with("PlusButton") || target.path.ends_with("PauseButton");
}

class Tricks final {
public:
    explicit Tricks(Player& player) : player(player), dice(player.GetDice()) {}

    void PlayOne() {
        // The weights add up to 100, the limit of the throw, so one trick is always played, and a
        // new one must take its share from others. A throw of 30 passes Tap, leaves 4 and lands on
        // Drum.
        static constexpr std::pair<std::size_t, void (Tricks::*)()> kWeighted[] = {
            {26, &Tricks::Tap},        {10, &Tricks::Drum},    {10, &Tricks::TapTwo},    {7, &Tricks::Hold},
            {4, &Tricks::TapAnywhere}, {10, &Tricks::Drag},    {12, &Tricks::StrikeKey}, {2, &Tricks::Type},
            {2, &Tricks::TurnWheel},   {2, &Tricks::LookAway}, {4, &Tricks::RideWell},   {5, &Tricks::Pounce},
            {6, &Tricks::ChangeMood}};
        std::size_t throwOfDice = dice.Below(100);
        for (const auto& [weight, trick] : kWeighted) {
            if (throwOfDice < weight) {
                (this->*trick)();
                break;
            }
            throwOfDice -= weight;
        }
        Pass(1 + dice.Below(pace));
        // Drawing reads what the rules have left behind, so it can be the first to stumble.
        picture.Collect();
        CheckTheClock();
    }

    void LetGo() {
        while (!due.empty()) Pass(1);
    }

private:
    // Time runs as usual while the rider can be steered, and stands while the game says that it is paused.
    void CheckTheClock() {
        // With neither the resume button nor the touch pad within reach, any time scale will do.
        const bool isWrong =
            TapPoint("PauseWindow/ResumeButton") ? Time::Scale() != 0 : IsSteering() && Time::Scale() != 1;
        // One right check clears the count, so it takes three wrong ones in a row to fail.
        checksFailed = isWrong ? checksFailed + 1 : 0;
        if (checksFailed > kLongestClockLapse) {
            PrintTree(std::cerr, "");
            throw Failure(Format("the time scale stays at {}", Time::Scale()));
        }
    }

    // Sends what is due before each step. Events of the same step go out in the order in which
    // they were added, and the tricks rely on it: a drag's last move and its end share a step.
    void Pass(std::size_t count) {
        for (; count > 0; --count, ++step) {
            while (!due.empty() && due.begin()->first <= step) Input::Send(due.extract(due.begin()).mapped());
            player.Step();
        }
    }

    void After(std::size_t steps, InputEvent event) { due.emplace(step + steps, std::move(event)); }

    Vector2 Anywhere() { return Screen::Size() * Vector2{dice.Share(), dice.Share()}; }

    // Of two controls it takes the less worn, and so gets deeper into the game.
    Vector2 OnAControl() {
        std::vector<TapTarget> targets = AllTapTargets();
        if (!isDistracted) std::erase_if(targets, IsDistraction);
        if (targets.empty()) return Anywhere();
        const TapTarget one = dice.Pick(targets);
        const TapTarget other = dice.Pick(targets);
        // A control not met before counts as used 0 times, and a tie goes to the first. Both picks
        // may be the same control.
        const TapTarget& chosen = uses[one.path] <= uses[other.path] ? one : other;
        ++uses[chosen.path];
        return chosen.point;
    }

    void Touch(Vector2 point, std::size_t from, std::size_t until) {
        // An id of its own for each touch keeps overlapping touches apart.
        const int finger = Input::NewTouchId();
        After(from, TouchInput{finger, Phase::Began, point});
        After(until, TouchInput{finger, dice.OneIn(30) ? Phase::Cancelled : Phase::Ended, point});
    }

    void Tap() { Touch(OnAControl(), 0, 1 + dice.Below(4)); }
    void TapAnywhere() { Touch(Anywhere(), 0, 1); }
    void Hold() { Touch(OnAControl(), 0, 1 + dice.Below(kLongestHoldSteps)); }

    void Drum() {
        const Vector2 point = OnAControl();
        // Each tap lasts one step and the gap is at least two, so the finger is up before it comes
        // down again. With a gap of 3, three taps begin at steps 0, 3 and 6.
        const std::size_t gap = 2 + dice.Below(dice.OneIn(2) ? 3 : kLongestGapSteps);
        for (std::size_t tap = 2 + dice.Below(3); tap-- > 0;) Touch(point, tap * gap, tap * gap + 1);
    }

    void TapTwo() {
        Touch(OnAControl(), 0, 2);
        Touch(OnAControl(), 0, dice.OneIn(2) ? 2 : 2 + dice.Below(kLongestGapSteps));
    }

    void Drag() {
        const int finger = Input::NewTouchId();
        const Vector2 from = dice.OneIn(2) ? OnAControl() : Anywhere();
        // It may end beyond the edge of the screen.
        const Vector2 offset = Anywhere() - Screen::Size() / 2;
        const std::size_t steps = 1 + dice.Below(kLongestGapSteps);
        After(0, TouchInput{finger, Phase::Began, from});
        for (std::size_t i = 1; i <= steps; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(steps);
            After(i, TouchInput{finger, Phase::Moved, from + offset * share});
        }
        After(steps, TouchInput{finger, Phase::Ended, from + offset});
    }

    void StrikeKey() {
        const Key key = dice.OneIn(5) ? static_cast<Key>(dice.Below(kKeyCount)) : dice.Pick(kKeys);
        // Escape counts as a distraction, like the buttons that OnAControl leaves out.
        if (key == Key::Escape && !isDistracted) return;
        After(0, KeyInput{key, true});
        After(1 + dice.Below(dice.OneIn(4) ? kLongestHoldSteps : 4), KeyInput{key, false});
    }

    void Type() {
        for (std::size_t count = 1 + dice.Below(8); count > 0; --count)
            After(0, TextInput{dice.Pick(kTexts)});
    }

    void TurnWheel() { After(0, WheelInput{OnAControl(), (dice.Share() - 0.5f) * 20}); }

    void LookAway() {
        // The gap can be 0, and then the focus is lost and regained before the same step.
        After(0, FocusInput{false});
        After(dice.Below(kLongestGapSteps), FocusInput{true});
    }

    // Without some skill it would never see more of a street than its first metres.
    void RideWell() {
        if (!IsSteering()) return;
        // Riding moves the player without advancing the step count in here, so events still queued
        // would be held up until the ride is over.
        LetGo();
        const double end = player.Seconds() + dice.Share() * kLongestRideSeconds;
        try {
            RideUntil(player, [&] { return player.Seconds() > end || !IsSteering(); });
        } catch (const Failure&) {
            // A failed ride ends only this trick, and the fingers still pressing are lifted.
            player.Release();
        }
    }

    // Lies in wait until the controls change, as at a crash or a window's opening, and goes wild just then.
    void Pounce() {
        const std::size_t before = AllTapTargets().size();
        // Waits at most 300 steps, 100 looks of 3, and then strikes even if nothing has changed.
        for (int look = 0; look < kMostLooks && AllTapTargets().size() == before; ++look) Pass(kStepsPerLook);
        isDistracted = true;
        TapTwo();
        StrikeKey();
        isDistracted = false;
    }

    void ChangeMood() {
        pace = dice.Pick(kPaceSteps);
        isDistracted = dice.OneIn(3);
    }

    Player& player;
    // Must stay above the pace, which is thrown with it during construction.
    Dice& dice;
    DrawList picture;
    bool isDistracted = false;
    int checksFailed = 0;
    // Counts the steps made in Pass alone, and the queue's keys are measured by it.
    std::size_t step = 0;
    std::size_t pace = dice.Pick(kPaceSteps);
    std::multimap<std::size_t, InputEvent> due;
    std::map<std::string, int> uses;
};

}  // namespace

void Monkey(Player& player, double seconds) {
    Tricks tricks(player);
    // The time is looked at between tricks, so the last one may run over.
    for (const double end = player.Seconds() + seconds; player.Seconds() < end;) tricks.PlayOne();
    tricks.LetGo();
}

}  // namespace playtest
