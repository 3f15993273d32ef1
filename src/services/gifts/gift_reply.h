#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::QuarnGames {

// One gift that a code has won.
struct GiftStruct {
    bool operator==(const GiftStruct&) const = default;

    int CategoryID = 0;
    int ItemID = 0;
    std::string Reason;  // as typed
};

inline constexpr size_t kMaxGifts = 10;
inline constexpr int kCoinsGiftCategory = -1;  // the item is the number of coins
inline constexpr int kBikeGiftCategory = -6;

// The gifts in the service's reply, which may be none; nothing when the reply is empty or breaks the format
// that docs/services.md gives, which a gift of no coins, or of fewer, also does.
std::optional<std::vector<GiftStruct>> ParseGiftReply(std::string_view text);

}  // namespace zarvo::QuarnGames
