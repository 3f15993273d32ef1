#pragma once

#include <string_view>

namespace platform {

// Hands a web, mail or app-store link to the system, and logs "Opening <link>". Any other link is refused
// with a warning. False when refused or when the system fails.
bool OpenUrl(std::string_view url);
// The same for a link that came from outside, which may not write a mail either.
bool OpenDownloadedUrl(std::string_view url);

// For the app. Until this is called, as in headless runs, links are only logged.
void LetLinksLeaveTheGame();

}  // namespace platform
