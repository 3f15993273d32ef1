/*
 * Turns the gift service's text into a list of gifts, reading it strictly from top to bottom. A
 * first line that begins with "done", in upper or lower case, is followed by records of a
 * category, an item, reason lines and a line of dashes.
 */
#include "services/gifts/gift_reply.h"

#include "services/downloads/line_reader.h"
#include "shell/helpers/strings.h"

namespace zarvo::QuarnGames {
namespace {

std::optional<GiftStruct> ReadGift(LineReader& lines) {
    const auto category = lines.Number();
    const auto item = lines.Number();
    if (!category || !item) return std::nullopt;
    // Coins would otherwise be taken in the name of a gift.
    if (*category == kCoinsGiftCategory && *item <= 0) return std::nullopt;

    GiftStruct gift{*category, *item};
    for (bool isFirst = true; !lines.AtEnd(); isFirst = false) {
        const std::string line = lines.Line();
        if (line.starts_with("---")) return gift;
        gift.Reason += isFirst ? line : '\n' + line;
    }
    // The text ended before the closing dashes, so the record is incomplete and the whole reply is
    // refused.
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<GiftStruct>> ParseGiftReply(std::string_view text) {
    LineReader lines(text);
    if (lines.OnlyBlanksRemain()) return std::nullopt;
    std::vector<GiftStruct> gifts;
    if (!ToLower(Trim(lines.Line())).starts_with("done")) return gifts;

    // Reading stops after ten gifts, and whatever follows them is not examined.
    while (!lines.OnlyBlanksRemain() && gifts.size() < kMaxGifts) {
        std::optional<GiftStruct> gift = ReadGift(lines);
        if (!gift) return std::nullopt;
        gifts.push_back(std::move(*gift));
    }
    return gifts;
}

}  // namespace zarvo::QuarnGames
