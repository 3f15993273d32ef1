/*
 * Percent-encodes a link, checks it against a fixed list of openings and only then passes it to
 * SDL. OpenDownloadedUrl turns mail links away first and leaves the rest to OpenUrl. Whether an
 * accepted link really goes out rests on a per-game flag that starts as false and that
 * LetLinksLeaveTheGame sets.
 */
#include "platform/device/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/log.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 7> kAllowedStarts = {
    "http://", "https://", "mailto:", "market://", "bazaar://", "myket://", "itms-apps://"};

struct Links {
    bool leaveTheGame = false;
};

bool Begins(std::string_view url, std::string_view start) {
    return url.size() > start.size() && SDL_strncasecmp(url.data(), start.data(), start.size()) == 0;
}

bool IsAllowed(std::string_view url) {
    return std::ranges::any_of(kAllowedStarts, [url](std::string_view start) { return Begins(url, start); });
}

// Percent-encodes what may not stand in a link, such as the blanks, quotes and Persian of a mail's subject.
std::string Encode(std::string_view url) {
    constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    std::string encoded;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        const bool isPlain = byte > ' ' && byte <= '~' && kUnsafe.find(character) == std::string_view::npos;
        // A blank becomes "%20". The percent sign counts as plain, so a link that is already
        // encoded is not encoded twice.
        encoded += isPlain ? std::string(1, character) : Format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

bool OpenUrl(std::string_view url) {
    const std::string link = Encode(url);
    if (!IsAllowed(link)) {
        Log("Refused a link that is not for the web, mail or an app store: {}", link);
        return false;
    }
    Log("Opening {}", link);
    // While links may not leave, an accepted one still returns true, so callers behave as if it
    // had opened.
    if (!PerGame<Links>().leaveTheGame || SDL_OpenURL(link.c_str()) == 0) return true;
    Log("The link could not be opened: {}", SDL_GetError());
    return false;
}

bool OpenDownloadedUrl(std::string_view url) {
    if (!Begins(url, "mailto:")) return OpenUrl(url);
    Log("Refused a downloaded link that is not for the web or an app store: {}", Encode(url));
    return false;
}

void LetLinksLeaveTheGame() {
    PerGame<Links>().leaveTheGame = true;
}

}  // namespace platform
