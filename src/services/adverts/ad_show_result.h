#pragma once

namespace zarvo {

// How a rewarded advert ended.
enum class AdShowResult { Failed, Showed, Installed, CancelledByUser, ReachLimit };

inline bool WasWatched(AdShowResult result) {
    return result == AdShowResult::Showed || result == AdShowResult::Installed;
}

}  // namespace zarvo
