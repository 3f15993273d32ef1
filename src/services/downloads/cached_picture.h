#pragma once

#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/render/picture.h"

namespace zarvo {

// A promotion's picture, downloaded once and from then on read from a folder of the user's data.
class CachedPicture final {
public:
    CachedPicture(std::string_view folder, std::string address);

    // The last part of the address, with whatever could lead out of a folder escaped.
    static std::string FileNameOf(std::string_view address);

    // A cached file that is damaged is downloaded again.
    platform::Routine Fetch();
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
