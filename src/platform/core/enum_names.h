#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {

// The compiler spells a template argument out: "[with auto kValue = Lane::Kerb; ...]", or "(Lane)7" for a
// number without a name.
template <auto kValue>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("kValue = ") + 9);
    text = text.substr(0, text.find_first_of(";]"));
    return text.find(')') == text.npos ? text.substr(text.rfind(':') + 1) : std::string_view();
}

template <class Enum, int... kNumbers>
constexpr auto EnumeratorNames(std::integer_sequence<int, kNumbers...>) {
    return std::array{EnumeratorName<static_cast<Enum>(kNumbers)>()...};
}

}  // namespace detail

// The names of an enum class's values from 0 to 39, by number; empty where a number has none.
template <class Enum>
inline constexpr auto kEnumNames = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 40>());

template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto number = static_cast<size_t>(value);
    return number < kEnumNames<Enum>.size() ? kEnumNames<Enum>[number] : std::string_view();
}

}  // namespace platform
