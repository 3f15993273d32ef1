#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Fills {} or {0}, {1}... in a pattern, without the locale. The pattern may come from content.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

// Writes one plain line to the log.
void Log(std::string_view line);

template <class First, class... Rest>
void Log(std::string_view pattern, const First& first, const Rest&... rest) {
    Log(Format(pattern, first, rest...));
}

// Sends the log somewhere else than standard error; an empty sink restores that.
void SetLogSink(std::function<void(std::string_view)> sink);

}  // namespace platform
