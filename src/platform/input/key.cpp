/*
 * Finds the Key for a name, by arithmetic for capital letters and digits and by place in a table
 * for the rest.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// In the order of Key, from Key::Left on.
constexpr std::array<std::string_view, 11> kLongNames = {
    "Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Backspace", "Tab", "LeftShift", "RightShift"};
// Stops the build when the table and the enum differ in length: 36 + 11 = 47.
static_assert(static_cast<int>(Key::Left) + kLongNames.size() == kKeyCount);

Key After(Key first, std::ptrdiff_t places) {
    return static_cast<Key>(static_cast<int>(first) + places);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // Letter case counts: "a" gives nothing.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return After(Key::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return After(Key::Digit0, name[0] - '0');
    const auto found = std::ranges::find(kLongNames, name);
    if (found == kLongNames.end()) return std::nullopt;
    // "Space" is at place 4, so it gives Key::Left + 4.
    return After(Key::Left, found - kLongNames.begin());
}

}  // namespace platform
