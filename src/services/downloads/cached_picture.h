#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/render/picture.h"

namespace platform {
class Bitmap;
}

namespace zarvo {

// A promotion's picture, downloaded once and from then on read from a folder of the user's data.
class CachedPicture final {
public:
    // What the pictures of one list may fill together, since each stays in memory.
    static constexpr std::int64_t kPixelsPerList = 16 * 1024 * 1024;

    CachedPicture(std::string_view folder, std::string address);

    // The last part of the address, with whatever could lead out of a folder escaped.
    static std::string FileNameOf(std::string_view address);

    // Encodes the picture as PNG and writes it whole under the name in the data folder, over any file there.
    static bool SaveTextureToFile(const platform::Bitmap& texture, std::string_view fileName);

    // A cached file that is damaged is downloaded again. It fails once the list has no pixels left.
    platform::Routine Fetch(std::int64_t& pixelsLeft);
    // Empty when the fetch failed.
    const platform::Picture& Get() const { return picture; }
    // The log's line on how the fetch went.
    std::string Report(const std::string& gameTitle) const;

private:
    std::string url;
    std::string file;
    platform::Picture picture;
    bool wasCached = false;
    std::string error;
};

}  // namespace zarvo
