/*
 * Loads a picture from the data folder, or downloads it and stores it there as PNG. The
 * constructor derives the file's name from the address, and Fetch fills in the picture or the
 * error that Report later puts into words. Pictures of one list share a pixel budget, which the
 * caller passes to each Fetch by reference.
 */
#include "services/downloads/cached_picture.h"

#include <cctype>

#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/render/bitmap.h"
#include "platform/storage/data_folder.h"

namespace zarvo {
namespace {

using platform::Bitmap;
using platform::DataFolder;

constexpr platform::HttpLimits kPictureLimits{.seconds = 30, .bytes = 4 * 1024 * 1024};

}  // namespace

CachedPicture::CachedPicture(std::string_view folder, std::string address)
    : url(std::move(address)), file(std::string(folder) + FileNameOf(url)) {}

std::string CachedPicture::FileNameOf(std::string_view address) {
    std::string name;
    for (const unsigned char byte : address.substr(address.rfind('/') + 1)) {
        // A dot is escaped only at the start, so ".." becomes "%2E." and "a b.png?x" becomes
        // "a%20b.png%3Fx". An address without a slash is used whole, because npos + 1 is 0.
        const bool isPlain =
            std::isalnum(byte) || byte == '-' || byte == '_' || (byte == '.' && !name.empty());
        name += isPlain ? std::string(1, static_cast<char>(byte)) : platform::Format("%{:02X}", byte);
    }
    return name;
}

bool CachedPicture::SaveTextureToFile(const Bitmap& texture, std::string_view fileName) {
    return DataFolder::Write(fileName, texture.EncodePng());
}

platform::Routine CachedPicture::Fetch(std::int64_t& pixelsLeft) {
    if (pixelsLeft <= 0) {
        error = "The list's pictures are too large together";
        co_return;
    }
    std::optional<Bitmap> bitmap = Bitmap::Decode(DataFolder::Read(file).value_or(""));
    wasCached = bitmap.has_value();
    if (!wasCached) {
        const platform::HttpReply reply = co_await platform::Http::Get(url, kPictureLimits);
        bitmap = Bitmap::Decode(reply.body);
        if (!bitmap) {
            error = reply.Ok() ? "The picture is damaged or too large" : reply.error;
            co_return;
        }
        // The result is not needed: the picture is already in memory, and an unwritten file only
        // means another download.
        SaveTextureToFile(*bitmap, file);
    }
    // The budget is checked before loading but charged after, so the last picture may overdraw it.
    // With 100 pixels left, a 20 by 10 picture still loads and leaves -100, and the next Fetch
    // fails.
    pixelsLeft -= bitmap->width * bitmap->height;
    picture = platform::Picture::FromBitmap(std::move(*bitmap));
}

std::string CachedPicture::Report(const std::string& gameTitle) const {
    if (!picture) {
        return platform::Format("Error fetching file from local disk, game {}, image url={}{} , error={}",
                                gameTitle, DataFolder::Path().string(), file, error);
    }
    return platform::Format("Poster of game {} fetched from {}", gameTitle,
                            wasCached ? "local disk" : "internet");
}

}  // namespace zarvo
