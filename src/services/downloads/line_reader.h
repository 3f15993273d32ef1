#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http_transfer.h"

namespace zarvo {

// The bounds on a downloaded list or reply.
inline constexpr platform::HttpLimits kTextLimits{.seconds = 15, .bytes = 64 * 1024};
inline constexpr size_t kMaxListedGames = 100;

// Reads a downloaded text, whose lines end with a line feed, a carriage return or both.
class LineReader final {
public:
    explicit LineReader(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    bool OnlyBlanksRemain() const;

    // Empty at the end of the text.
    std::string Line();
    // Nothing unless the line is a whole number, with or without a sign and blanks around it.
    std::optional<int> Number();
    // The end of a game's record: a line that begins with a star, or else the game's button text and one more
    // line.
    std::optional<std::string> ButtonText();

private:
    std::string_view rest;
};

}  // namespace zarvo
