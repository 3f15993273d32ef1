#pragma once

#include <optional>
#include <string_view>

namespace platform {

// A key by its place on the keyboard, so that it works whichever language the keyboard is set to.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Space, Enter, Escape, Backspace, Tab, LeftShift, RightShift,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::RightShift) + 1;

// The key that content and scripts call "A", "7", "Space" or "LeftShift".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace platform
