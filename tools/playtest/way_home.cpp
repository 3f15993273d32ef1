#include "way_home.h"

#include <iostream>
#include <map>

#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "player.h"
#include "screen_reader.h"
#include "script.h"

namespace playtest {
namespace {

using namespace platform;

constexpr double kPatienceSeconds = 300;
constexpr double kGlanceSeconds = 0.4;
// Long enough for a curtain that is on its way to have come.
constexpr double kSettlingSeconds = 2;

// A control with one of these in its name looks like a way out, and is tried this many times as often.
constexpr std::string_view kSigns[] = {"Menu", "Close", "Exit",   "Back", "Pause",
                                       "Ok",   "Yes",   "Normal", "Skip"};
constexpr int kWearWithoutSign = 8;
// More than the longest field holds.
constexpr int kBackspacesToClearAField = 32;

bool IsHome() {
    return SceneLoader::IsLoaded("MainMenu") && TapPoint("MainMenu/StartButton") &&
           TapPoint("MainMenu/SettingsButton");
}

int WearOfATap(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto isInName = [&name](std::string_view sign) { return name.find(sign) != name.npos; };
    return std::ranges::any_of(kSigns, isInName) ? 1 : kWearWithoutSign;
}

void TapTheLeastWorn(Player& player, std::map<std::string, int>& wear) {
    const std::vector<TapTarget> targets = AllTapTargets();
    if (targets.empty()) return;
    const TapTarget& target = *std::ranges::min_element(
        targets, {}, [&wear](const TapTarget& each) { return wear[each.path] + WearOfATap(each.path); });
    wear[target.path] += WearOfATap(target.path);
    player.Tap(target.point);
    // The first name cannot be given without the keyboard that a phone shows. What is left in the field may
    // be too long to send, so it is erased first, as a thumb held on the keyboard's backspace would.
    if (Input::IsTyping()) {
        for (int press = 0; press < kBackspacesToClearAField && Input::IsTyping(); ++press) {
            Input::Send(KeyInput{Key::Backspace, true});
            player.Step();
            Input::Send(KeyInput{Key::Backspace, false});
            player.Step();
        }
        Input::Send(TextInput{std::string(3, static_cast<char>('a' + wear[target.path] % 26))});
    }
}

}  // namespace

void GoHome(Player& player) {
    std::map<std::string, int> wear;
    for (const double end = player.Seconds() + kPatienceSeconds; player.Seconds() < end;) {
        if (IsHome()) {
            player.Wait(kSettlingSeconds);
            if (!IsHome()) continue;
            if (Time::Scale() != 1) throw Failure(Format("the time scale is left at {}", Time::Scale()));
            return;
        }
        TapTheLeastWorn(player, wear);
        player.Wait(kGlanceSeconds);
    }
    PrintTree(std::cerr, "");
    throw Failure(Format("no way leads to the main menu; the time scale is {}", Time::Scale()));
}

}  // namespace playtest
